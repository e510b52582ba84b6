#include <gtest/gtest.h>

#include "ControllerRig.h"
#include "controller/WakeStudioTexts.h"

namespace tavigo::testing {
namespace {

using Start = WakeProcessWatch::Start;

const QString kCommand = QStringLiteral("sleep 600");

SystemEnvironmentSnapshot onBattery(int percent) {
    SystemEnvironmentSnapshot snapshot = pluggedInLaptop();
    snapshot.power.isPluggedIn = false;
    snapshot.power.chargePercent = percent;
    return snapshot;
}

TEST(WakeStudioWhileProcessTest, TheSessionFollowsTheProcessUnderItsOwnName) {
    ControllerRig rig;
    auto& vm = rig.make();
    EXPECT_TRUE(vm.startWhileProcessRunning(4242, kCommand));
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->mode, WakeSessionMode::whileProcessRunning(4242, kCommand));
    EXPECT_EQ(vm.activeSession()->origin, WakeSessionOrigin::manual());
    EXPECT_EQ(rig.processWatch->followed, std::vector<int>{4242});
    EXPECT_TRUE(rig.processWatch->isFollowing());
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Computer kept awake · While sleep 600 runs"));
    EXPECT_EQ(rig.power->applied.back().second, QStringLiteral("Tavigo — While sleep 600 runs"));
    EXPECT_EQ(rig.power->held(), vm.settings().defaultPolicy);
    EXPECT_EQ(vm.menuBarStatusLabel(), QStringLiteral("sleep 60"));
}

// The process's exit ends the session as a watched app's exit does, unless a guard ended it first:
// then the process is let go and its later exit changes nothing.
TEST(WakeStudioWhileProcessTest, TheProcessExitOrAGuardEndsTheSession) {
    struct Case {
        const char* name;
        SystemEnvironmentSnapshot machine;
        WakeEndReason reason;
        double endsAfterSeconds;
    };
    const Case cases[] = {
        {"plugged in", pluggedInLaptop(), WakeEndReason::watchedAppExited, 30},
        {"on battery above the guard", onBattery(60), WakeEndReason::watchedAppExited, 30},
        {"on battery below the guard", onBattery(10), WakeEndReason::batteryGuardrail, 5},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        auto& vm = rig.make();
        rig.environment->machine = c.machine;
        ASSERT_TRUE(vm.startWhileProcessRunning(4242, kCommand)) << c.name;
        rig.advance(c.endsAfterSeconds);
        rig.processWatch->exit();

        EXPECT_FALSE(vm.activeSession()) << c.name;
        EXPECT_FALSE(rig.processWatch->isFollowing()) << c.name;
        ASSERT_EQ(vm.history().size(), 1u) << c.name;
        const WakeSessionHistoryEntry& entry = vm.history().front();
        EXPECT_EQ(entry.endReason, c.reason) << c.name;
        EXPECT_EQ(entry.modeKey, QStringLiteral("whileProcessRunning")) << c.name;
        EXPECT_EQ(entry.durationSeconds, c.endsAfterSeconds) << c.name;
        EXPECT_EQ(rig.storedState().history, vm.history()) << c.name;
        EXPECT_EQ(vm.toastMessage(), describeEndReason(c.reason, QuorLanguage::en)) << c.name;
        EXPECT_EQ(rig.notifier->posted.back(),
                  std::pair(QStringLiteral("Tavigo"), describeEndReason(c.reason, QuorLanguage::en)))
            << c.name;
        EXPECT_FALSE(rig.power->held()) << c.name;
    }
}

// A process that is already gone ends its session at once; one that cannot be followed starts
// nothing and leaves the running session alone.
TEST(WakeStudioWhileProcessTest, AGoneProcessEndsAtOnceAndAnUnfollowableOneStartsNothing) {
    struct Case {
        Start start;
        std::optional<WakeEndReason> recorded;
        QString toast;
        bool toastIsError;
    };
    const Case cases[] = {
        {Start::gone, WakeEndReason::watchedAppExited,
         describeEndReason(WakeEndReason::watchedAppExited, QuorLanguage::en), false},
        {Start::unavailable, std::nullopt, QStringLiteral("Cannot follow process 4242"), true},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        auto& vm = rig.make();
        rig.processWatch->start = c.start;
        EXPECT_FALSE(vm.startWhileProcessRunning(4242, kCommand));
        EXPECT_FALSE(vm.activeSession());
        EXPECT_EQ(vm.toastMessage(), c.toast);
        EXPECT_EQ(vm.toastIsError(), c.toastIsError);
        EXPECT_FALSE(rig.power->held());
        if (c.recorded) {
            ASSERT_EQ(vm.history().size(), 1u);
            EXPECT_EQ(vm.history().front().endReason, *c.recorded);
        } else {
            EXPECT_TRUE(vm.history().empty());
        }
    }

    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::duration(900), std::nullopt, WakeSessionOrigin::manual());
    const auto running = vm.activeSession();
    rig.processWatch->start = Start::unavailable;
    EXPECT_FALSE(vm.startWhileProcessRunning(4242, kCommand));
    EXPECT_EQ(vm.activeSession(), running);
}

// Once the session no longer follows the process (extended into a timed one, replaced, stopped),
// the process is let go.
TEST(WakeStudioWhileProcessTest, ASessionThatNoLongerFollowsTheProcessLetsItGo) {
    const std::vector<std::pair<const char*, std::function<void(WakeStudioViewModel&)>>> changes{
        {"extended", [](WakeStudioViewModel& vm) { vm.extendActiveSession(600); }},
        {"replaced",
         [](WakeStudioViewModel& vm) {
             vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, WakeSessionOrigin::manual());
         }},
        {"stopped", [](WakeStudioViewModel& vm) { vm.stopSession(WakeEndReason::manualStop); }},
    };
    for (const auto& [name, change] : changes) {
        ControllerRig rig;
        auto& vm = rig.make();
        vm.startWhileProcessRunning(4242, kCommand);
        rig.advance(10);
        change(vm);
        EXPECT_FALSE(rig.processWatch->isFollowing()) << name;
        const auto session = vm.activeSession();
        const auto history = vm.history();
        rig.processWatch->exit();
        EXPECT_EQ(vm.activeSession(), session) << name;
        EXPECT_EQ(vm.history(), history) << name;
    }
}

}  // namespace
}  // namespace tavigo::testing
