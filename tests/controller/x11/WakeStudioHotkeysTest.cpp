#include <gtest/gtest.h>

#include "ControllerRig.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {
namespace {

// The controller's three shortcuts on a real X server, pressed with xdotool.
TEST(WakeStudioHotkeysTest, TheShortcutsToggleOpenTheStudioAndSleepTheDisplay) {
    XvfbDisplay display;
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    ControllerRig rig;
    rig.services().hotkeys = std::make_unique<QuorGlobalHotkeyManager>(
        QuorDesktopSession{display.name(), false, {}}, QDBusConnection(QString()));
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    int studioRequests = 0;
    QObject::connect(&vm, &WakeStudioViewModel::openStudioRequested, [&] { ++studioRequests; });
    const auto press = [&](const char* keys) { (void)display.run("xdotool", {"key", keys}); };

    press("ctrl+alt+w");
    ASSERT_TRUE(runEventLoopUntil([&] { return vm.activeSession().has_value(); }));
    EXPECT_EQ(vm.activeSession()->origin, WakeSessionOrigin::manual());

    press("ctrl+alt+s");
    EXPECT_TRUE(runEventLoopUntil([&] { return studioRequests == 1; }));

    press("ctrl+alt+shift+d");
    EXPECT_TRUE(runEventLoopUntil([&] { return !vm.activeSession()->policy.keepDisplayAwake; }));
    EXPECT_TRUE(vm.activeSession()->policy.keepSystemAwake);
}

}  // namespace
}  // namespace tavigo::testing
