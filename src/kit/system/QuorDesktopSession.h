#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tavigo {

// What the kit needs to know about the graphical session it runs in: the X display it can reach
// (also XWayland's), whether the session itself is Wayland, and the desktop's names
// (XDG_CURRENT_DESKTOP, e.g. "GNOME" or "ubuntu:GNOME").
struct QuorDesktopSession {
    QString x11Display;
    bool wayland{};
    QStringList desktopNames;

    [[nodiscard]] static QuorDesktopSession fromEnvironment(const QProcessEnvironment& environment);

    bool operator==(const QuorDesktopSession&) const = default;
};

}  // namespace tavigo
