#include <gtest/gtest.h>

#include "InspectorScreen.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {
namespace {

// The cursor nudge works on an X server with XTEST; the inspector warns exactly where it does not.
TEST(WakeInspectorPointerInputTest, TheNudgeWarningFollowsTheXtestExtension) {
    const QString warning = QStringLiteral(
        "X11 session with XTEST needed for ±1px cursor return (falling back to simulated activity).");
    for (const bool withXtest : {true, false}) {
        SCOPED_TRACE(withXtest ? "with XTEST" : "without XTEST");
        XvfbDisplay display(withXtest ? QStringList{} : QStringList{"-extension", "XTEST"});
        ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
        InspectorScreen screen(QuorDesktopSession{display.name(), false, {}});
        screen.rig.controller.writeSettings([](WakeSettings& settings) {
            settings.activityPulseMode = ActivityPulseMode::microCursorJiggle;
        });
        screen.show();
        EXPECT_EQ(screen.shows(warning), !withXtest);
        EXPECT_EQ(screen.button(QStringLiteral("Check Again")) != nullptr, !withXtest);
    }
}

}  // namespace
}  // namespace tavigo::testing
