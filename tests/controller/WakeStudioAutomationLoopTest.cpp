#include <gtest/gtest.h>

#include "ControllerRig.h"
#include "controller/WakeStudioTexts.h"

namespace tavigo::testing {
namespace {

using Origin = WakeSessionOrigin;

void unplug(ControllerRig& rig, int chargePercent = 100) {
    rig.environment->machine.power.isPluggedIn = false;
    rig.environment->machine.power.chargePercent = chargePercent;
}

void plugIn(ControllerRig& rig) {
    rig.environment->machine.power.isPluggedIn = true;
}

// A rig whose state file holds `rules`, with the controller built and its first evaluation done.
WakeStudioViewModel& makeWithRules(
    ControllerRig& rig, std::vector<WakeTriggerRule> rules,
    const std::function<void(WakeSettings&)>& settings = [](WakeSettings&) {}) {
    rig.writeSettings(settings, std::move(rules));
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    vm.evaluateTriggersNow(vm.now());
    return vm;
}

TEST(WakeStudioAutomationLoopTest, NothingTicksWhileThereIsNothingToDo) {
    ControllerRig rig;
    auto& vm = rig.make();
    EXPECT_EQ(rig.clock->timerCount(), 0);
    EXPECT_FALSE(vm.currentTickInterval());
    vm.startSession(WakeSessionMode::duration(600), std::nullopt, Origin::manual());
    EXPECT_EQ(vm.currentTickInterval(), 1.0);
    vm.stopSession(WakeEndReason::manualStop);
    rig.advance(3.2);
    EXPECT_EQ(rig.clock->timerCount(), 0) << "loop and toast timer gone";
}

TEST(WakeStudioAutomationLoopTest, TheLoopTicksFirstOneIntervalAfterARescheduleAndKeepsItsPhase) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    ASSERT_EQ(vm.currentTickInterval(), 5.0);
    int ticks = 0;
    QObject::connect(&vm, &WakeStudioViewModel::nowChanged, [&] { ++ticks; });
    rig.advance(4.9);
    EXPECT_EQ(ticks, 0) << "no tick before one interval";
    vm.rescheduleMainLoop();
    vm.updateSettings([](WakeSettings& s) { s.soundEffectsEnabled = true; });
    rig.advance(0.1);
    EXPECT_EQ(ticks, 1) << "an unchanged interval keeps the running timer and its phase";
    vm.setPopoverVisible(true);
    EXPECT_EQ(vm.currentTickInterval(), 1.0);
    ticks = 0;
    rig.advance(0.99);
    EXPECT_EQ(ticks, 0) << "a new interval starts a new loop, first tick one interval later";
    rig.advance(0.01);
    EXPECT_EQ(ticks, 1);
}

TEST(WakeStudioAutomationLoopTest, RuleSessionOutlivesItsRuleByTheDeactivationDelay) {
    ControllerRig rig;
    const WakeTriggerRule rule = onChargerRule("Desk", 0, 120);
    auto& vm = makeWithRules(rig, {rule});
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->origin, Origin::trigger(rule.id, "Desk"));
    EXPECT_EQ(vm.matchedTriggerIDs(), QSet<QUuid>{rule.id});

    unplug(rig);  // 10:00:00, the rule no longer matches
    vm.handlePowerSourceChanged();
    rig.advance(119);
    vm.handlePowerSourceChanged();
    EXPECT_TRUE(vm.activeSession()) << "10:01:59";
    rig.advance(1);
    vm.handlePowerSourceChanged();
    EXPECT_FALSE(vm.activeSession()) << "10:02:00";
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::triggerDeactivated);
}

TEST(WakeStudioAutomationLoopTest, MatchingAgainRestartsTheGracePeriod) {
    ControllerRig rig;
    auto& vm = makeWithRules(rig, {onChargerRule("Desk", 0, 120)});
    unplug(rig);  // 10:00:00
    vm.handlePowerSourceChanged();
    rig.advance(60);
    plugIn(rig);  // 10:01:00
    vm.handlePowerSourceChanged();
    rig.advance(30);
    unplug(rig);  // 10:01:30, a new grace period
    vm.handlePowerSourceChanged();
    rig.advance(90);
    vm.handlePowerSourceChanged();
    EXPECT_TRUE(vm.activeSession()) << "10:03:00";
    EXPECT_EQ(vm.activeSession()->startedAt, QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    rig.advance(30);
    vm.handlePowerSourceChanged();
    EXPECT_FALSE(vm.activeSession()) << "10:03:30";
}

TEST(WakeStudioAutomationLoopTest, WithoutADelayTheSessionEndsAtTheFirstEvaluationWithoutAWinner) {
    ControllerRig rig;
    auto& vm = makeWithRules(rig, {onChargerRule("Desk")});
    ASSERT_TRUE(vm.activeSession());
    unplug(rig);
    rig.advance(4);  // the loop's first tick samples and evaluates
    EXPECT_FALSE(vm.activeSession());
    EXPECT_EQ(rig.notifier->posted.back(), std::pair(QStringLiteral("Smart Trigger Ended"),
                                                     QStringLiteral("Trigger conditions no longer match")));
}

TEST(WakeStudioAutomationLoopTest, RulesNeverReplaceOrEndAManualSession) {
    ControllerRig rig;
    const WakeTriggerRule rule = onChargerRule("Desk", 100);
    rig.writeSettings([](WakeSettings&) {}, {rule});
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    const auto manual = vm.activeSession();
    vm.evaluateTriggersNow(vm.now());
    EXPECT_EQ(vm.activeSession(), manual);
    EXPECT_EQ(vm.matchedTriggerIDs(), QSet<QUuid>{rule.id});
    unplug(rig);
    rig.advance(4);
    EXPECT_EQ(vm.activeSession(), manual);

    plugIn(rig);
    vm.updateSettings([](WakeSettings& s) { s.manualStopTriggerSnoozeMinutes = 0; });
    vm.stopSession(WakeEndReason::manualStop);
    rig.advance(4);
    ASSERT_TRUE(vm.activeSession()) << "the rule starts its session once the manual one is over";
    EXPECT_EQ(vm.activeSession()->origin, Origin::trigger(rule.id, "Desk"));
}

TEST(WakeStudioAutomationLoopTest, AWinningRuleTakesOverAnotherRulesSessionAtOnce) {
    ControllerRig rig;
    const WakeTriggerRule low = onChargerRule("Low", 1, 600);
    WakeTriggerRule high = onChargerRule("High", 5);
    high.isEnabled = false;
    auto& vm = makeWithRules(rig, {low, high});
    ASSERT_EQ(vm.activeSession()->origin, Origin::trigger(low.id, "Low"));
    rig.advance(4);
    rig.notifier->posted.clear();
    vm.toggleTriggerEnabled(high.id);
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->origin, Origin::trigger(high.id, "High"));
    ASSERT_EQ(vm.history().size(), 1u);
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::replacedByNewSession);
    EXPECT_EQ(vm.history().front().originLabel, QStringLiteral("Trigger: Low"));
    EXPECT_EQ(rig.notifier->posted,
              (std::vector<std::pair<QString, QString>>{{"Smart Trigger Activated", "High · Indefinitely"}}))
        << "the replaced session is not reported";
}

TEST(WakeStudioAutomationLoopTest, AChangedPolicyOfTheOwningRuleIsAppliedWithoutARestart) {
    ControllerRig rig;
    WakeTriggerRule rule = onChargerRule("Desk");
    auto& vm = makeWithRules(rig, {rule});
    const ActiveWakeSession before = *vm.activeSession();
    rig.advance(4);
    rule.policy = WakePowerPolicy::presentationMode;
    vm.updateTrigger(rule);
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->id, before.id);
    EXPECT_EQ(vm.activeSession()->startedAt, before.startedAt);
    EXPECT_EQ(vm.activeSession()->policy, WakePowerPolicy::presentationMode);
    EXPECT_EQ(rig.power->held(), WakePowerPolicy::presentationMode);
    EXPECT_TRUE(vm.history().empty());
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Trigger updated: Desk"));
}

TEST(WakeStudioAutomationLoopTest, GuardrailsBlockRulesFromStartingOrEndingSessions) {
    ControllerRig rig;
    const WakeTriggerRule onBattery = WakeTriggerRule::make(
        QUuid::createUuid(), "Battery", true, 0, TriggerMatchLogic::all,
        {TriggerCondition::powerSource(PowerSourceRequirement::batteryPower)}, WakePowerPolicy::fullAwake, 0);
    unplug(rig, 10);
    auto& vm = makeWithRules(rig, {onBattery}, [](WakeSettings& s) { s.batteryGuardMinimumPercent = 15; });
    EXPECT_EQ(vm.matchedTriggerIDs(), QSet<QUuid>{onBattery.id}) << "matching is published while blocked";
    EXPECT_FALSE(vm.activeSession());

    rig.environment->machine.power.chargePercent = 16;
    vm.handlePowerSourceChanged();
    ASSERT_TRUE(vm.activeSession());
    rig.environment->machine = pluggedInLaptop();
    rig.environment->machine.thermalLevel = WakeThermalLevel::critical;
    vm.handlePowerSourceChanged();
    EXPECT_TRUE(vm.matchedTriggerIDs().isEmpty());
    EXPECT_TRUE(vm.activeSession()) << "a thermal block stops the rules from ending it";
}

TEST(WakeStudioAutomationLoopTest, TurningAutomationOffEndsRuleSessionsOnlyAndClearsMatches) {
    ControllerRig rig;
    auto& vm = makeWithRules(rig, {onChargerRule("Desk")});
    ASSERT_TRUE(vm.activeSession());
    rig.advance(4);
    vm.updateSettings([](WakeSettings& s) { s.triggersEnabled = false; });
    vm.evaluateTriggersNow(vm.now());
    EXPECT_FALSE(vm.activeSession());
    EXPECT_TRUE(vm.matchedTriggerIDs().isEmpty());
    ASSERT_EQ(vm.history().size(), 1u);
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::triggerDeactivated);

    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    vm.evaluateTriggersNow(vm.now());
    EXPECT_TRUE(vm.activeSession());
}

TEST(WakeStudioAutomationLoopTest, ASnoozedRuleWaitsForTheEndOfItsSnooze) {
    ControllerRig rig;
    const WakeTriggerRule rule = onChargerRule("Desk");
    auto& vm = makeWithRules(rig, {rule}, [](WakeSettings& s) { s.manualStopTriggerSnoozeMinutes = 1; });
    vm.stopSession(WakeEndReason::manualStop);
    rig.advance(59.999);
    vm.evaluateTriggersNow(vm.now());
    EXPECT_FALSE(vm.activeSession());
    EXPECT_EQ(vm.snoozedTriggerUntil().size(), 1);
    rig.advance(0.001);
    vm.evaluateTriggersNow(vm.now());
    EXPECT_TRUE(vm.snoozedTriggerUntil().isEmpty()) << "a snooze is over at its date";
    EXPECT_TRUE(vm.activeSession());
}

TEST(WakeStudioAutomationLoopTest, EditingASnoozedRuleClearsOnlyItsSnooze) {
    ControllerRig rig;
    WakeTriggerRule desk = onChargerRule("Desk", 2);
    const WakeTriggerRule dock = onChargerRule("Dock", 1);
    auto& vm =
        makeWithRules(rig, {desk, dock}, [](WakeSettings& s) { s.manualStopTriggerSnoozeMinutes = 30; });
    vm.stopSession(WakeEndReason::manualStop);
    vm.evaluateTriggersNow(vm.now());
    vm.stopSession(WakeEndReason::manualStop);
    ASSERT_EQ(vm.snoozedTriggerUntil().keys().size(), 2) << "both rules stopped by hand";

    desk.name = QStringLiteral("Desk at home");
    vm.updateTrigger(desk);
    EXPECT_EQ(vm.snoozedTriggerUntil().keys(), QList{dock.id});
    ASSERT_TRUE(vm.activeSession()) << "the edited rule is evaluated at once";
    EXPECT_EQ(vm.activeSession()->origin, Origin::trigger(desk.id, desk.name));
}

TEST(WakeStudioAutomationLoopTest, LockingPausesTheSessionWithoutMovingItsEnd) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.pauseSessionWhenScreenLocked = true; });
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::duration(3600), WakePowerPolicy::presentationMode, Origin::manual());
    const QDateTime end = *vm.activeSession()->endsAt;
    ASSERT_TRUE(vm.menuBarStatusLabel());

    rig.screenLock->report(true);
    EXPECT_TRUE(vm.isScreenLocked());
    EXPECT_FALSE(vm.isAwake());
    EXPECT_FALSE(rig.power->held()) << "everything released";
    EXPECT_FALSE(vm.assertionStatus().isAnyActive());
    EXPECT_FALSE(vm.menuBarStatusLabel());
    rig.advance(60);
    EXPECT_TRUE(rig.power->declared.isEmpty()) << "no screensaver pulse while paused";

    rig.screenLock->report(false);
    EXPECT_EQ(rig.power->held(), WakePowerPolicy::presentationMode);
    EXPECT_EQ(vm.activeSession()->endsAt, end);
    EXPECT_EQ(rig.logMessages("lifecycle"),
              (QStringList{"Screen locked — paused sleep inhibitors per setting",
                           "Screen unlocked — resumed sleep inhibitors"}));
    rig.advance(1);
    EXPECT_EQ(rig.power->declared, QStringList{"Tavigo prevent screensaver"});
}

TEST(WakeStudioAutomationLoopTest, WakingAfterTheEndTimeEndsTheSessionWithAPlainToast) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.soundEffectsEnabled = true; });
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::duration(600), std::nullopt, Origin::manual());
    rig.sounds->played.clear();
    rig.clock->suspend(3600);
    vm.handleSystemDidWake();
    EXPECT_FALSE(vm.activeSession());
    ASSERT_EQ(vm.history().size(), 1u);
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::durationElapsed);
    EXPECT_EQ(vm.toastMessage(), describeEndReason(WakeEndReason::durationElapsed, QuorLanguage::en));
    EXPECT_FALSE(vm.toastIsError());
    EXPECT_TRUE(rig.sounds->played.empty());
    EXPECT_TRUE(rig.notifier->posted.empty());
    EXPECT_FALSE(rig.power->held());
    EXPECT_EQ(rig.logMessages("lifecycle"),
              QStringList{"System woke from sleep — refreshing active session & triggers"});
}

TEST(WakeStudioAutomationLoopTest, TheTickEndsATimedSessionAndReportsIt) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::duration(60), std::nullopt, Origin::manual());
    rig.advance(60);
    EXPECT_FALSE(vm.activeSession());
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::durationElapsed);
    EXPECT_EQ(rig.notifier->posted.back(),
              std::pair(QStringLiteral("Tavigo"),
                        describeEndReason(WakeEndReason::durationElapsed, QuorLanguage::en)));
    EXPECT_EQ(rig.logMessages("session").back(), QStringLiteral("Session auto-ended: durationElapsed"));
    EXPECT_FALSE(vm.currentTickInterval());
}

TEST(WakeStudioAutomationLoopTest, UrlCommandsRunTheirActions) {
    ControllerRig rig;
    auto& vm = rig.make();
    int studioRequests = 0;
    QObject::connect(&vm, &WakeStudioViewModel::openStudioRequested, [&] { ++studioRequests; });

    vm.handleURLCommand(WakeURLCommand::stop());
    EXPECT_TRUE(vm.history().empty()) << "stop without a session does nothing";
    EXPECT_FALSE(vm.toastMessage());

    vm.handleURLCommand(WakeURLCommand::extend(1800));
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->mode, WakeSessionMode::duration(1800));
    vm.handleURLCommand(WakeURLCommand::extend(600));
    EXPECT_EQ(vm.activeSession()->endsAt, vm.activeSession()->startedAt.addSecs(2400));

    vm.handleURLCommand(WakeURLCommand::start(WakeSessionMode::duration(2700), false));
    EXPECT_EQ(vm.activeSession()->mode, WakeSessionMode::duration(2700));
    EXPECT_FALSE(vm.activeSession()->policy.keepDisplayAwake);
    EXPECT_TRUE(vm.activeSession()->policy.keepSystemAwake);

    vm.handleURLCommand(WakeURLCommand::stop());
    EXPECT_FALSE(vm.activeSession());
    rig.advance(1);
    vm.handleURLCommand(WakeURLCommand::toggle());
    EXPECT_TRUE(vm.activeSession());
    vm.handleURLCommand(WakeURLCommand::toggle());
    EXPECT_TRUE(vm.activeSession()) << "the toggle's debounce holds for URL commands too";
    vm.handleURLCommand(WakeURLCommand::sleepDisplay());
    EXPECT_FALSE(vm.activeSession()->policy.keepDisplayAwake);
    vm.handleURLCommand(WakeURLCommand::openStudio());
    EXPECT_EQ(studioRequests, 1);
    EXPECT_EQ(rig.logMessages("automation").size(), 9);
    EXPECT_TRUE(rig.logMessages("automation").front().startsWith("Executing tavigo:// command: stop"));
}

TEST(WakeStudioAutomationLoopTest, ADueDiskPulseWithNothingMountedTriesAgainNextTick) {
    ControllerRig rig;
    auto& vm = rig.make();
    WakePowerPolicy policy = WakePowerPolicy::fullAwake;
    policy.keepDisksAwake = true;
    vm.startSession(WakeSessionMode::indefinitely(), policy, Origin::manual());
    rig.advance(5);
    EXPECT_TRUE(rig.power->pulsed.empty());
    EXPECT_EQ(vm.lastDiskPulseCount(), 0);

    rig.environment->machine.mountedExternalVolumes = {{"Backup", "/media/backup", true, 100, 50}};
    rig.advance(5);
    EXPECT_EQ(rig.power->pulsed, std::vector{QStringList{"/media/backup"}})
        << "not held back by the empty try";
    EXPECT_EQ(vm.lastDiskPulseCount(), 1);
    rig.advance(5);
    EXPECT_EQ(rig.power->pulsed.size(), 1u) << "the next one waits for the keep-alive interval";
}

TEST(WakeStudioAutomationLoopTest, SelectedVolumesArePulsedOnlyWhileMounted) {
    ControllerRig rig;
    rig.environment->machine.mountedExternalVolumes = {{"A", "/media/a", true, 1, 1},
                                                       {"B", "/media/b", true, 1, 1}};
    auto& vm = rig.make();
    EXPECT_EQ(vm.effectiveDiskKeepAlivePaths(), (QStringList{"/media/a", "/media/b"}));
    vm.toggleDiskVolumeSelection("/media/gone");
    vm.toggleDiskVolumeSelection("/media/b");
    EXPECT_EQ(vm.effectiveDiskKeepAlivePaths(), QStringList{"/media/b"});
    vm.toggleDiskVolumeSelection("/media/b");
    EXPECT_TRUE(vm.effectiveDiskKeepAlivePaths().isEmpty());
    vm.triggerDiskPulseNow();
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("No mounted external drives selected."));
    EXPECT_TRUE(vm.toastIsError());
    EXPECT_EQ(rig.storedState().settings.diskKeepAlive.selectedVolumePaths, QStringList{"/media/gone"});
}

TEST(WakeStudioAutomationLoopTest, TheActivityPulseIsRecordedWhenItPulsed) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.activityPulseMode = ActivityPulseMode::iokitUserActivity; });
    rig.environment->machine.userIdleSeconds = 90;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    EXPECT_EQ(rig.pulse->resetCount, 1);
    rig.advance(3);
    EXPECT_EQ(rig.pulse->idleSecondsSeen, std::vector{90.0});
    EXPECT_EQ(vm.lastActivityPulseAt(), rig.clock->now());
}

}  // namespace
}  // namespace tavigo::testing
