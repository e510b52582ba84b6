#pragma once

#include <functional>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorAppMenuController.h"

namespace tavigo {

struct WakeAppMenuActions {
    std::function<void()> showStudio{};
    // Shows the studio on its settings tab.
    std::function<void()> openSettings{};
    // Where "Send Feedback & Ideas…" leads.
    QuorFeedbackSetup feedback{};
};

// The app's own "Tavigo" menu: keep-awake on and off, indefinitely, the studio window, the display,
// and the inhibitor list. The shortcuts named in the titles are the global ones, which work
// everywhere; the menu's own shortcuts are Ctrl+Shift+I and Ctrl+R.
[[nodiscard]] QuorCustomMenu wakeTavigoMenu(WakeStudioViewModel& vm, std::function<void()> showStudio);

// Everything the app's menu bar holds, titled in the controller's language.
[[nodiscard]] QuorAppMenuSetup wakeAppMenuSetup(WakeStudioViewModel& vm, WakeAppMenuActions actions);

}  // namespace tavigo
