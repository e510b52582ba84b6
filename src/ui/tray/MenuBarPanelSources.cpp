#include "ui/tray/MenuBarPanelSources.h"

#include <QGuiApplication>

#include "platform/session/DesktopColorScheme.h"
#include "platform/x11/SystemTrayColors.h"

namespace tavigo {

MenuBarPanelSources MenuBarPanelSources::ofSession(const QDBusConnection& sessionBus) {
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return {.x11DisplayName = onX11 ? qEnvironmentVariable("DISPLAY") : QString(),
            .currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            .sessionBus = sessionBus};
}

MenuBarPanelHints readMenuBarPanelHints(const MenuBarPanelSources& sources, const QColor& paletteText) {
    std::optional<QColor> trayForeground;
    if (const auto rgb = readSystemTrayForeground(sources.x11DisplayName)) {
        trayForeground = QColor::fromRgba64(rgb->red, rgb->green, rgb->blue);
    }
    return {.trayForeground = trayForeground,
            .panelAlwaysDark = menuBarPanelAlwaysDark(sources.currentDesktop),
            .prefersDarkScheme = readPrefersDarkColorScheme(sources.sessionBus),
            .paletteText = paletteText};
}

}  // namespace tavigo
