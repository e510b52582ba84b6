#include <gtest/gtest.h>

#include "ControllerRig.h"

namespace tavigo::testing {
namespace {

using Origin = WakeSessionOrigin;
using Reason = ClamshellDeactivationReason;

const QString kChargerPulled =
    QStringLiteral("Charger unplugged — Closed-Display Mode cancelled immediately for bag/thermal safety");

WakePowerPolicy closedDisplayPolicy() {
    WakePowerPolicy policy = WakePowerPolicy::fullAwake;
    policy.allowClosedDisplayMode = true;
    return policy;
}

// A controller whose closed-display preference is on, with a session just started: its guard
// activation is held by the task runner.
WakeStudioViewModel& startSessionAllowingClosedDisplay(ControllerRig& rig) {
    rig.writeSettings([](WakeSettings& s) { s.defaultPolicy.allowClosedDisplayMode = true; });
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    return vm;
}

// A controller whose closed-display preference is on and whose guard is active, with a session that
// has run for five seconds, or (when not `withSession`) with none: the session is then ended the
// way a replacement ends it, the one end that leaves the guard up.
WakeStudioViewModel& makeWithActiveGuard(ControllerRig& rig, bool withSession) {
    auto& vm = startSessionAllowingClosedDisplay(rig);
    rig.tasks->releaseAll();
    rig.advance(5);
    if (!withSession) {
        vm.stopSession(WakeEndReason::replacedByNewSession);
    }
    return vm;
}

TEST(WakeStudioClosedDisplayTest, ToggleOnWithoutASessionStartsTheGuardAndAQuickSession) {
    ControllerRig rig;
    rig.guard->activationResult = ClamshellActivationOutcome{4242, true};
    rig.guard->status = ClamshellAuthorizationStatus::notAuthorized();
    rig.writeSettings([](WakeSettings& s) { s.defaultQuickDurationSeconds = 1800; });
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.setClosedDisplayMode(true);
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::activating());
    EXPECT_TRUE(vm.isClamshellPreferenceEnabled());
    EXPECT_TRUE(rig.storedState().settings.defaultPolicy.allowClosedDisplayMode);
    EXPECT_TRUE(rig.guard->activations.empty()) << "the guard starts off the controller's thread";

    rig.guard->status = ClamshellAuthorizationStatus::authorized(2);
    rig.tasks->releaseAll();
    EXPECT_EQ(rig.guard->activations, (std::vector<std::pair<int, bool>>{{777, true}}));
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::active(4242));
    EXPECT_TRUE(vm.kernelSleepDisabled());
    EXPECT_TRUE(vm.isClamshellAuthorizationRemembered());
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->mode, WakeSessionMode::duration(1800));
    EXPECT_TRUE(vm.activeSession()->policy.allowClosedDisplayMode);
    EXPECT_EQ(vm.toastMessage(),
              QStringLiteral("Closed-Display Mode active · Preference & permission remembered"));
    EXPECT_EQ(
        rig.logMessages("clamshell"),
        QStringList{"Fail-safe Closed-Display Mode enabled (AC-only guard PID=4242, authorizedJustNow=true, "
                    "auto=false)"});
    EXPECT_EQ(vm.currentTickInterval(), 1.0) << "the guard is watched every second";
}

TEST(WakeStudioClosedDisplayTest, ASessionThatAllowsClosedDisplayStartsTheGuardSilently) {
    ControllerRig rig;
    auto& vm = startSessionAllowingClosedDisplay(rig);
    const auto toast = vm.toastMessage();
    rig.tasks->releaseAll();
    EXPECT_EQ(rig.guard->activations, (std::vector<std::pair<int, bool>>{{777, false}}));
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::active(4242));
    EXPECT_EQ(vm.toastMessage(), toast) << "no success toast on the silent path";
    EXPECT_TRUE(rig.logMessages("clamshell").front().endsWith("auto=true)"));
}

TEST(WakeStudioClosedDisplayTest, WithoutARememberedAuthorizationTheSessionPathShowsNothing) {
    ControllerRig rig;
    rig.guard->activationResult = fail(ClamshellActivationError::authorizationRequired());
    rig.guard->status = ClamshellAuthorizationStatus::notAuthorized();
    auto& vm = startSessionAllowingClosedDisplay(rig);
    const auto toast = vm.toastMessage();
    rig.tasks->releaseAll();
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_EQ(vm.toastMessage(), toast);
    EXPECT_TRUE(rig.logMessages("clamshell").isEmpty());
}

TEST(WakeStudioClosedDisplayTest, ChargerPulledIsLoggedAsAWarningAndThePreferenceStays) {
    ControllerRig rig;
    auto& vm = makeWithActiveGuard(rig, true);
    ASSERT_TRUE(vm.isClamshellGuardActive());
    rig.environment->machine.power.isPluggedIn = false;
    vm.handlePowerSourceChanged();
    EXPECT_EQ(rig.guard->stops, std::vector{Reason::acUnplugged});
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_FALSE(vm.activeSession());
    ASSERT_FALSE(vm.history().empty());
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::chargerDisconnectedClamshell);
    EXPECT_EQ(vm.toastMessage(), kChargerPulled);
    EXPECT_TRUE(vm.toastIsError());
    EXPECT_EQ(rig.notifier->posted.back(), std::pair(QStringLiteral("Tavigo Safety Guard"), kChargerPulled));
    EXPECT_EQ(rig.logLines().filter("warn|clamshell|").first(),
              QStringLiteral(
                  "warn|clamshell|AC power disconnected while Closed-Display Mode was active — cancelling "
                  "immediately"));
    EXPECT_TRUE(vm.isClamshellPreferenceEnabled()) << "the preference stays for the next time";
}

TEST(WakeStudioClosedDisplayTest, ChargerPulledEndsTheModeByCallbackOrByTickWithOrWithoutASession) {
    for (bool byCallback : {true, false}) {
        for (bool withSession : {true, false}) {
            ControllerRig rig;
            auto& vm = makeWithActiveGuard(rig, withSession);
            ASSERT_TRUE(vm.isClamshellGuardActive());
            rig.notifier->posted.clear();
            rig.environment->machine.power.isPluggedIn = false;
            if (byCallback) {
                vm.handlePowerSourceChanged();
            } else {
                rig.advance(2);  // the loop's next sample finds it
            }
            const std::string label = std::string(byCallback ? "callback" : "tick") +
                                      (withSession ? ", with a session" : ", without a session");
            EXPECT_EQ(rig.guard->stops.back(), Reason::acUnplugged) << label;
            EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive()) << label;
            EXPECT_FALSE(vm.activeSession()) << label;
            EXPECT_EQ(vm.toastMessage(), kChargerPulled) << label;
            EXPECT_EQ(rig.notifier->posted,
                      (std::vector<std::pair<QString, QString>>{{"Tavigo Safety Guard", kChargerPulled}}))
                << label;
            if (withSession) {
                ASSERT_FALSE(vm.history().empty());
                EXPECT_EQ(vm.history().front().endReason, WakeEndReason::chargerDisconnectedClamshell)
                    << label;
            }
        }
    }
}

TEST(WakeStudioClosedDisplayTest, HeatDuringClosedDisplayModeEndsItAndTheSession) {
    ControllerRig rig;
    auto& vm = makeWithActiveGuard(rig, true);
    rig.environment->machine.thermalLevel = WakeThermalLevel::serious;
    rig.advance(2);
    EXPECT_EQ(rig.guard->stops, std::vector{Reason::thermalGuard});
    EXPECT_FALSE(vm.activeSession());
    ASSERT_FALSE(vm.history().empty());
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::thermalGuardrail);
    EXPECT_EQ(
        rig.logLines().filter("|clamshell|").filter("warn|").first(),
        QStringLiteral("warn|clamshell|Thermal level serious while Closed-Display Mode active — cancelling"));
}

TEST(WakeStudioClosedDisplayTest, HeatWithoutASessionEndsTheModeOnly) {
    ControllerRig rig;
    auto& vm = makeWithActiveGuard(rig, false);
    rig.environment->machine.thermalLevel = WakeThermalLevel::critical;
    rig.advance(2);
    EXPECT_EQ(rig.guard->stops.back(), Reason::thermalGuard);
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_FALSE(vm.activeSession());
}

TEST(WakeStudioClosedDisplayTest, AGuardThatEndedOnItsOwnIsNoticedByTheTick) {
    ControllerRig rig;
    auto& vm = makeWithActiveGuard(rig, true);
    rig.guard->unexpectedExit = Reason::acUnplugged;
    rig.advance(1);
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_FALSE(vm.kernelSleepDisabled());
    EXPECT_FALSE(vm.activeSession());
    ASSERT_FALSE(vm.history().empty());
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::chargerDisconnectedClamshell);
}

TEST(WakeStudioClosedDisplayTest, ActivationAbandonedWhenTheSessionEndedMeanwhile) {
    ControllerRig rig;
    auto& vm = startSessionAllowingClosedDisplay(rig);
    ASSERT_EQ(vm.clamshellGuardState(), ClamshellGuardState::activating());
    rig.advance(2);
    vm.stopSession(WakeEndReason::manualStop);
    const auto toast = vm.toastMessage();
    rig.tasks->releaseAll();
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_EQ(rig.guard->stops.back(), Reason::sessionEnded) << "stopped again at once";
    EXPECT_FALSE(rig.guard->session);
    EXPECT_FALSE(vm.activeSession()) << "no session is started for it";
    EXPECT_EQ(vm.toastMessage(), toast) << "no success toast";
}

TEST(WakeStudioClosedDisplayTest, ActivationAbandonedWhenTheChargerWasPulledMeanwhile) {
    ControllerRig rig;
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.setClosedDisplayMode(true);
    rig.environment->machine.power.isPluggedIn = false;
    rig.tasks->releaseAll();
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_EQ(rig.guard->stops, std::vector{Reason::acUnplugged});
    EXPECT_FALSE(vm.activeSession());
    EXPECT_EQ(vm.toastMessage(),
              QStringLiteral("Charger unplugged — Closed-Display Mode cancelled immediately"));
    EXPECT_TRUE(vm.toastIsError());
}

TEST(WakeStudioClosedDisplayTest, ACancelledPasswordDialogPutsThePreferenceBack) {
    ControllerRig rig;
    rig.guard->activationResult = fail(ClamshellActivationError::userCancelled());
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.setClosedDisplayMode(true);
    EXPECT_TRUE(vm.isClamshellPreferenceEnabled());
    rig.tasks->releaseAll();
    EXPECT_FALSE(vm.isClamshellPreferenceEnabled());
    EXPECT_FALSE(rig.storedState().settings.defaultPolicy.allowClosedDisplayMode);
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_FALSE(vm.toastMessage());
    EXPECT_TRUE(rig.logMessages("clamshell").isEmpty());
}

TEST(WakeStudioClosedDisplayTest, ActivationErrorsAreReportedByKind) {
    struct Case {
        ClamshellActivationError error;
        std::optional<QString> toast;
        QStringList log;
    };
    const std::vector<Case> cases{
        {ClamshellActivationError::guardFailedToStart("timeout"),
         "Could not enable Closed-Display Mode",
         {"Closed-Display Mode activation failed: timeout"}},
        {ClamshellActivationError::authorizationFailed("no agent"),
         "Could not enable Closed-Display Mode",
         {"Closed-Display Mode activation failed: no agent"}},
        {ClamshellActivationError::guardScriptMissing(), "Guard helper missing in app resources", {}},
        {ClamshellActivationError::noACPower(), "AC charger required for Closed-Display Mode", {}},
        {ClamshellActivationError::authorizationRequired(), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.guard->activationResult = fail(c.error);
        auto& vm = rig.make();
        rig.tasks->releaseAll();
        vm.setClosedDisplayMode(true);
        rig.tasks->releaseAll();
        EXPECT_EQ(vm.toastMessage(), c.toast);
        EXPECT_EQ(rig.logMessages("clamshell"), c.log);
        EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
        EXPECT_TRUE(vm.isClamshellPreferenceEnabled()) << "only a cancel reverts the preference";
    }
}

TEST(WakeStudioClosedDisplayTest, ToggleOnIsRefusedOnDesktopsOnBatteryAndWhenHot) {
    struct Case {
        SystemEnvironmentSnapshot machine;
        bool authorized;
        QString toast;
        bool isError;
        bool preferenceAfter;
    };
    SystemEnvironmentSnapshot onBattery = pluggedInLaptop();
    onBattery.power.isPluggedIn = false;
    SystemEnvironmentSnapshot hot = pluggedInLaptop();
    hot.thermalLevel = WakeThermalLevel::serious;
    const std::vector<Case> cases{
        {SystemEnvironmentSnapshot{}, true, "Desktop computers do not require Closed-Display Mode", false,
         false},
        {onBattery, false, "Connect AC charger first — Closed-Display Mode is blocked on battery for safety",
         true, false},
        {onBattery, true, "Closed-Display preference saved — will activate automatically only on AC power",
         false, true},
        {hot, true, "Computer is too warm — Closed-Display Mode is blocked for thermal safety", true, false},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.guard->status = c.authorized ? ClamshellAuthorizationStatus::authorized(2)
                                         : ClamshellAuthorizationStatus::notAuthorized();
        rig.environment->machine = c.machine;
        auto& vm = rig.make();
        rig.tasks->releaseAll();
        vm.setClosedDisplayMode(true);
        EXPECT_EQ(vm.toastMessage(), c.toast);
        EXPECT_EQ(vm.toastIsError(), c.isError) << c.toast.toStdString();
        EXPECT_EQ(vm.isClamshellPreferenceEnabled(), c.preferenceAfter) << c.toast.toStdString();
        EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
        EXPECT_TRUE(rig.tasks->held.empty()) << "no activation started";
    }
}

TEST(WakeStudioClosedDisplayTest, ASavedPreferenceStartsTheGuardWhenTheChargerIsConnected) {
    ControllerRig rig;
    rig.environment->machine.power.isPluggedIn = false;
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    vm.setClosedDisplayMode(true);
    EXPECT_TRUE(vm.activeSession()->policy.allowClosedDisplayMode);
    EXPECT_TRUE(rig.tasks->held.empty());
    rig.environment->machine.power.isPluggedIn = true;
    vm.handlePowerSourceChanged();
    rig.tasks->releaseAll();
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::active(4242));
}

TEST(WakeStudioClosedDisplayTest, ToggleOffWhileTheGuardRunsRestoresLidSleepAndTheSessionPolicy) {
    ControllerRig rig;
    auto& vm = makeWithActiveGuard(rig, true);
    ASSERT_TRUE(vm.activeSession()->policy.allowClosedDisplayMode);
    vm.setClosedDisplayMode(false);
    EXPECT_EQ(vm.toastMessage(),
              QStringLiteral("Closed-Display Mode turned off — normal lid sleep restored"));
    EXPECT_EQ(rig.guard->stops, std::vector{Reason::userStopped});
    EXPECT_FALSE(vm.activeSession()->policy.allowClosedDisplayMode);
    EXPECT_FALSE(rig.power->held()->allowClosedDisplayMode);
    EXPECT_FALSE(vm.isClamshellPreferenceEnabled());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(vm.kernelSleepDisabled()) << "refreshed once the stop completed";
    EXPECT_EQ(rig.logMessages("clamshell").back(),
              QStringLiteral(
                  "Fail-safe Closed-Display Mode stopped (reason: stop_requested, clearPreference: true)"));
}

TEST(WakeStudioClosedDisplayTest, DeactivatingWhenNothingRunsDoesNothing) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.deactivateClamshellGuard(Reason::userStopped, false, false);
    EXPECT_FALSE(vm.toastMessage());
    EXPECT_TRUE(rig.guard->stops.empty());
    EXPECT_TRUE(rig.logMessages("clamshell").isEmpty());
    vm.setClosedDisplayMode(false);
    EXPECT_FALSE(vm.toastMessage()) << "the preference was already off";
}

TEST(WakeStudioClosedDisplayTest, OneAuthorizationRequestAtATime) {
    ControllerRig rig;
    rig.guard->status = ClamshellAuthorizationStatus::notAuthorized();
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.authorizeClamshellPermissionNow();
    EXPECT_TRUE(vm.isUpdatingClamshellAuthorization());
    vm.authorizeClamshellPermissionNow();
    vm.revokeClamshellAuthorization();
    EXPECT_EQ(rig.tasks->held.size(), 1u) << "the second request is ignored";
    rig.tasks->releaseAll();
    EXPECT_EQ(rig.guard->installCount, 1);
    EXPECT_EQ(rig.guard->revokeCount, 0);
    EXPECT_FALSE(vm.isUpdatingClamshellAuthorization());
    EXPECT_TRUE(vm.isClamshellAuthorizationRemembered());
    EXPECT_EQ(vm.toastMessage(),
              QStringLiteral("Closed-Display permission remembered — no password needed next time"));
    EXPECT_EQ(rig.logMessages("clamshell"),
              QStringList{"Persistent Closed-Display Mode helper authorized and remembered"});
}

TEST(WakeStudioClosedDisplayTest, RevokingStopsTheModeAndForgetsThePreference) {
    ControllerRig rig;
    auto& vm = makeWithActiveGuard(rig, true);
    vm.revokeClamshellAuthorization();
    rig.tasks->releaseAll();
    EXPECT_EQ(vm.clamshellGuardState(), ClamshellGuardState::inactive());
    EXPECT_FALSE(vm.isClamshellPreferenceEnabled());
    EXPECT_FALSE(vm.activeSession()->policy.allowClosedDisplayMode);
    EXPECT_FALSE(vm.isClamshellAuthorizationRemembered());
    EXPECT_EQ(vm.toastMessage(),
              QStringLiteral("Closed-Display permission revoked — next use will request admin approval"));

    rig.guard->revokeResult = fail(ClamshellActivationError::authorizationFailed("pkexec exit 127"));
    vm.revokeClamshellAuthorization();
    rig.tasks->releaseAll();
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Could not revoke Closed-Display permission"));
    EXPECT_EQ(rig.logMessages("clamshell").back(),
              QStringLiteral(
                  "Failed to revoke Closed-Display authorization: authorizationFailed: pkexec exit 127"));
}

TEST(WakeStudioClosedDisplayTest, RestoringNormalSleepReportsTheFlagReadAfterwards) {
    struct Case {
        bool restores;
        bool leavesFlagSet;
        bool restored;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        ControllerRig rig;
        rig.guard->kernelSleepDisabled = true;
        rig.guard->restores = c.restores;
        rig.guard->restoreLeavesFlagSet = c.leavesFlagSet;
        auto& vm = rig.make();
        rig.tasks->releaseAll();
        ASSERT_TRUE(vm.kernelSleepDisabled());
        vm.restoreNormalKernelSleep();
        rig.tasks->releaseAll();
        EXPECT_EQ(vm.kernelSleepDisabled(), !c.restored);
        EXPECT_EQ(vm.toastMessage(), c.restored ? QStringLiteral("Normal system sleep restored")
                                                : QStringLiteral("Could not restore sleep setting"));
        EXPECT_EQ(vm.toastIsError(), !c.restored);
    }
}

TEST(WakeStudioClosedDisplayTest, AResultArrivingAfterTheControllerIsGoneIsDropped) {
    ControllerRig rig;
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.setClosedDisplayMode(true);
    std::deque<std::function<void()>> held = std::move(rig.tasks->held);
    for (auto& work : held) {
        work();  // the guard came up; its result is posted back
    }
    rig.destroy();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(rig.logMessages("clamshell").isEmpty()) << "nobody engaged the guard";
}

}  // namespace
}  // namespace tavigo::testing
