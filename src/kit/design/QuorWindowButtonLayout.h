#pragma once

#include <QStringView>
#include <vector>

namespace tavigo {

// The window buttons a frameless window draws in its header.
enum class QuorWindowButton {
    close,
    minimize,
    zoom,
};

// Which buttons sit at each end of the header, in reading order as the desktop lists them: the
// leading end's first button and the trailing end's last button are nearest the window's edges.
struct QuorWindowButtonLayout {
    std::vector<QuorWindowButton> leading;
    std::vector<QuorWindowButton> trailing;

    // Minimize, zoom and close at the trailing end: where GNOME and KDE put them by default.
    static QuorWindowButtonLayout standard();
    // GNOME's `button-layout` text ("appmenu:minimize,maximize,close"): names before the colon sit
    // at the leading end, after it at the trailing end (all at the leading end when there is no
    // colon; a second colon ends the list); "maximize" is the zoom button; other names (appmenu,
    // icon, menu, spacer) and repeats are left out.
    static QuorWindowButtonLayout fromGnomeButtonLayout(QStringView text);

    bool operator==(const QuorWindowButtonLayout&) const = default;
};

}  // namespace tavigo
