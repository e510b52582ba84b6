#pragma once

#include <functional>

namespace tavigo {

// What the tray's pieces ask of the app: show the studio window (the app closes the popover first)
// and quit through the normal shutdown.
struct MenuBarWakeActions {
    std::function<void()> openStudio;
    std::function<void()> quit;
};

}  // namespace tavigo
