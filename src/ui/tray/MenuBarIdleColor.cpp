#include "ui/tray/MenuBarIdleColor.h"

namespace tavigo {

bool menuBarPanelAlwaysDark(const QString& currentDesktop) {
    return currentDesktop.split(u':').contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

QColor menuBarLightForeground() {
    return QColor(0xF2, 0xF2, 0xF2);
}

QColor menuBarIdleColor(const MenuBarPanelHints& hints) {
    if (hints.trayForeground) {
        return *hints.trayForeground;
    }
    if (hints.panelAlwaysDark || hints.prefersDarkScheme.value_or(false)) {
        return menuBarLightForeground();
    }
    return hints.paletteText;
}

}  // namespace tavigo
