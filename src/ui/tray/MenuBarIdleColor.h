#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace tavigo {

// What is known about the panel the tray item sits on, for drawing the idle symbol in its text colour.
struct MenuBarPanelHints {
    // The foreground the XEmbed tray manager asks its icons to use, where it publishes one.
    std::optional<QColor> trayForeground;
    // The desktop's panel is dark whatever the application theme is (GNOME Shell's top bar).
    bool panelAlwaysDark{};
    // The desktop's colour-scheme preference: true for dark, false for light, absent when not stated.
    std::optional<bool> prefersDarkScheme;
    // The application palette's text colour.
    QColor paletteText;
};

// Whether the desktop named by `currentDesktop` (XDG_CURRENT_DESKTOP, a list split by colons) draws
// a dark panel whatever the application theme is: GNOME Shell's top bar.
bool menuBarPanelAlwaysDark(const QString& currentDesktop);

// The light foreground for a panel known to be dark.
QColor menuBarLightForeground();

// The idle symbol's colour: the tray manager's foreground, else a light one on a dark panel or under a
// dark colour scheme, else the palette's text colour.
QColor menuBarIdleColor(const MenuBarPanelHints& hints);

}  // namespace tavigo
