#pragma once

#include <functional>

namespace tavigo {

// What the tray item and its popover ask of the app beyond the controller's operations: showing the
// studio window and quitting the normal way (the app's shutdown runs the controller's termination).
struct MenuBarWakeActions {
    std::function<void()> openStudio;
    std::function<void()> quit;
};

}  // namespace tavigo
