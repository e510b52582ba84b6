#pragma once

#include <QStringView>

#include "kit/design/QuorWindowButtonLayout.h"

namespace tavigo {

// What a double click on a window's header does.
enum class QuorTitlebarDoubleClickAction {
    zoom,
    minimize,
    none,
};

// GNOME's `action-double-click-titlebar` value: "minimize" minimizes, "none" does nothing, anything
// else (the maximize variants, "lower", "menu", no value) zooms.
QuorTitlebarDoubleClickAction quorTitlebarDoubleClickAction(QStringView gnomeValue);

// The desktop's title-bar settings that a frameless window follows.
struct QuorTitlebarPreferences {
    QuorWindowButtonLayout buttonLayout{QuorWindowButtonLayout::standard()};
    QuorTitlebarDoubleClickAction doubleClickAction{QuorTitlebarDoubleClickAction::zoom};

    bool operator==(const QuorTitlebarPreferences&) const = default;
};

}  // namespace tavigo
