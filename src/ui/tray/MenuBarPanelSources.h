#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QString>

#include "ui/tray/MenuBarIdleColor.h"

namespace tavigo {

// Where the tray learns about the panel it sits on.
struct MenuBarPanelSources {
    // The X display whose tray manager is asked for its colours; empty off X11.
    QString x11DisplayName;
    // XDG_CURRENT_DESKTOP.
    QString currentDesktop;
    // Where the desktop portal's colour-scheme setting is read; a disconnected one reads nothing.
    QDBusConnection sessionBus{QString()};

    // The sources of the session the app runs in.
    static MenuBarPanelSources ofSession(const QDBusConnection& sessionBus);
};

// Asks the sources what they know now; `paletteText` is the fallback colour.
MenuBarPanelHints readMenuBarPanelHints(const MenuBarPanelSources& sources, const QColor& paletteText);

}  // namespace tavigo
