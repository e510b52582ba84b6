#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/engine/WakeSamplingPolicy.h"

namespace tavigo {
namespace {

using C = TriggerCondition;
using Scope = EnvironmentSampleScope;

TEST(EnvironmentSampleScope, MembersAreDistinctBitsAndAllIsTheirUnion) {
    const Scope members[] = {
        Scope::powerAndThermal(), Scope::displays(), Scope::wifi(),    Scope::apps(), Scope::cpu(),
        Scope::network(),         Scope::audio(),    Scope::volumes(), Scope::idle()};
    Scope united = Scope::none();
    std::uint32_t expectedBit = 1;
    for (Scope member : members) {
        EXPECT_EQ(member.rawValue, expectedBit);
        EXPECT_FALSE(united.contains(member));
        united.insert(member);
        expectedBit <<= 1;
    }
    EXPECT_EQ(united, Scope::all());
    EXPECT_EQ(Scope::all().rawValue, 511u);
}

TEST(EnvironmentSampleScope, SetOperations) {
    const Scope a = Scope::wifi() | Scope::cpu();
    const Scope b = Scope::cpu() | Scope::audio();
    EXPECT_EQ(a.united(b), Scope::wifi() | Scope::cpu() | Scope::audio());
    EXPECT_EQ(a & b, Scope::cpu());
    EXPECT_EQ(a.subtracting(b), Scope::wifi());
    EXPECT_TRUE(a.contains(Scope::cpu()));
    EXPECT_FALSE(a.contains(b));
    EXPECT_TRUE(a.contains(Scope::none()));
    EXPECT_TRUE(Scope::none().isEmpty());
    EXPECT_FALSE(a.isEmpty());

    Scope changed = a;
    changed.remove(Scope::wifi() | Scope::idle());
    EXPECT_EQ(changed, Scope::cpu());
    changed.insert(Scope::cpu());
    EXPECT_EQ(changed, Scope::cpu());
}

ActiveWakeSession session(WakeSessionMode mode, std::optional<QDateTime> endsAt = std::nullopt) {
    ActiveWakeSession active;
    active.id = QUuid::createUuid();
    active.mode = std::move(mode);
    active.policy = WakePowerPolicy::fullAwake;
    active.startedAt = QDateTime(QDate(2026, 12, 11), QTime(9, 0), QTimeZone::utc());
    active.endsAt = std::move(endsAt);
    return active;
}

WakeTriggerRule liveRule(std::vector<TriggerCondition> conditions) {
    return WakeTriggerRule::make(QUuid::createUuid(), "Rule", true, 0, TriggerMatchLogic::all,
                                 std::move(conditions), WakePowerPolicy::fullAwake, 0);
}

WakeSettings guardsOff() {
    WakeSettings settings;
    settings.batteryGuardEnabled = false;
    settings.thermalGuardEnabled = false;
    return settings;
}

// One situation of the main loop; the policy's two answers are taken from it.
struct Situation {
    bool studio{};
    bool popover{};
    std::optional<ActiveWakeSession> active;
    std::vector<WakeTriggerRule> triggers;
    WakeSettings settings = guardsOff();
    bool clamshell{};

    [[nodiscard]] Situation withRules(std::vector<WakeTriggerRule> rules) const {
        Situation copy = *this;
        copy.triggers = std::move(rules);
        return copy;
    }

    [[nodiscard]] std::optional<double> interval() const {
        return WakeSamplingPolicy::tickIntervalSeconds(studio, popover, active, triggers, settings,
                                                       clamshell);
    }
    [[nodiscard]] Scope scope() const {
        return WakeSamplingPolicy::requiredScope(studio, popover, active, triggers, settings, clamshell);
    }
};

Situation during(ActiveWakeSession active) {
    Situation situation;
    situation.active = std::move(active);
    return situation;
}

Situation withRules(std::vector<WakeTriggerRule> rules) {
    return Situation{}.withRules(std::move(rules));
}

TEST(WakeSamplingPolicy, NothingRunningAndNothingVisibleNeedsNoTick) {
    Situation idle;
    EXPECT_EQ(idle.interval(), std::nullopt);
    EXPECT_EQ(idle.scope(), Scope::none());

    idle.settings = WakeSettings{};
    EXPECT_EQ(idle.interval(), std::nullopt);
    EXPECT_EQ(idle.scope(), Scope::none()) << "guards matter only while a session runs";

    Situation emptyRule;
    emptyRule.triggers = {liveRule({})};
    EXPECT_EQ(emptyRule.interval(), std::nullopt);

    Situation disabledRule;
    disabledRule.triggers = {liveRule({C::cpuUsageAbove(50)})};
    disabledRule.triggers[0].isEnabled = false;
    EXPECT_EQ(disabledRule.interval(), std::nullopt);
    EXPECT_EQ(disabledRule.scope(), Scope::none());

    Situation triggersOff;
    triggersOff.triggers = {liveRule({C::cpuUsageAbove(50), C::wifiConnected()})};
    triggersOff.settings.triggersEnabled = false;
    EXPECT_EQ(triggersOff.interval(), std::nullopt);
    EXPECT_EQ(triggersOff.scope(), Scope::none());
}

TEST(WakeSamplingPolicy, VisibleWindowsAndClosedDisplayTickEverySecond) {
    Situation studio;
    studio.studio = true;
    studio.active = session(WakeSessionMode::indefinitely());
    EXPECT_EQ(studio.interval(), 1.0);
    EXPECT_EQ(studio.scope(), Scope::all());

    Situation popover;
    popover.popover = true;
    EXPECT_EQ(popover.interval(), 1.0);
    EXPECT_EQ(popover.scope(), Scope::powerAndThermal());

    Situation clamshell;
    clamshell.clamshell = true;
    clamshell.active = session(WakeSessionMode::whileFileActive("/tmp/x", 30));
    EXPECT_EQ(clamshell.interval(), 1.0);
    EXPECT_EQ(clamshell.scope(), Scope::powerAndThermal());
}

TEST(WakeSamplingPolicy, IntervalFollowsTheSession) {
    const QDateTime later = QDateTime(QDate(2026, 12, 11), QTime(11, 0), QTimeZone::utc());
    struct Case {
        const char* what;
        Situation situation;
        std::optional<double> expected;
    };
    Situation pulses = during(session(WakeSessionMode::indefinitely()));
    pulses.settings.activityPulseMode = ActivityPulseMode::microCursorJiggle;
    const Case cases[] = {
        {"no session, a live rule", withRules({liveRule({C::wifiConnected()})}), 4.0},
        {"two-hour duration", during(session(WakeSessionMode::duration(7200), later)), 1.0},
        {"until a time", during(session(WakeSessionMode::untilTime(18, 0), later)), 1.0},
        {"while a file is active", during(session(WakeSessionMode::whileFileActive("/tmp/f", 30))), 2.0},
        {"pulses on", pulses, 3.0},
        {"live rule during an indefinite session",
         during(session(WakeSessionMode::indefinitely())).withRules({liveRule({C::audioPlaying()})}), 4.0},
        {"indefinite, nothing else", during(session(WakeSessionMode::indefinitely())), 5.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.situation.interval(), c.expected) << c.what;
    }
}

TEST(WakeSamplingPolicy, ScopeFollowsTheSessionAndItsGuards) {
    Situation indefinite = during(session(WakeSessionMode::indefinitely()));
    EXPECT_EQ(indefinite.scope(), Scope::none());
    indefinite.settings.batteryGuardEnabled = true;
    EXPECT_EQ(indefinite.scope(), Scope::powerAndThermal());

    Situation thermal = during(session(WakeSessionMode::duration(7200)));
    thermal.settings.thermalGuardEnabled = true;
    EXPECT_EQ(thermal.scope(), Scope::powerAndThermal());

    Situation untilBattery = during(session(WakeSessionMode::untilBatteryPercent(20)));
    EXPECT_EQ(untilBattery.scope(), Scope::powerAndThermal());

    Situation whileApp = during(session(WakeSessionMode::whileAppRunning("org.gnome.Nautilus", "Files")));
    EXPECT_EQ(whileApp.scope(), Scope::apps());
    whileApp.popover = true;
    EXPECT_EQ(whileApp.scope(), Scope::powerAndThermal() | Scope::apps());

    Situation options = during(session(WakeSessionMode::whileFileActive("/tmp/f", 30)));
    options.settings.activityPulseMode = ActivityPulseMode::iokitUserActivity;
    options.settings.diskKeepAlive.isEnabled = true;
    EXPECT_EQ(options.scope(), Scope::idle() | Scope::volumes());

    Situation disks = during(session(WakeSessionMode::indefinitely()));
    disks.active->policy.keepDisksAwake = true;
    EXPECT_EQ(disks.scope(), Scope::volumes());
}

TEST(WakeSamplingPolicy, LiveRulesAddWhatTheirConditionsRead) {
    const Situation wifiAndSchedule =
        withRules({liveRule({C::wifiConnected("Office"), C::scheduleWindow({2, 3, 4, 5, 6}, 9, 0, 18, 0)})});
    EXPECT_EQ(wifiAndSchedule.scope(), Scope::wifi());

    const std::pair<TriggerCondition, Scope> table[] = {
        {C::powerSource(PowerSourceRequirement::acPower), Scope::powerAndThermal()},
        {C::batteryLevel(BatteryComparison::atOrBelow, 20), Scope::powerAndThermal()},
        {C::appRunning("a", "A"), Scope::apps()},
        {C::appFrontmost("a", "A"), Scope::apps()},
        {C::externalDisplayConnected(1), Scope::displays()},
        {C::wifiConnected(), Scope::wifi()},
        {C::scheduleWindow({1}, 0, 0, 0, 0), Scope::none()},
        {C::cpuUsageAbove(50), Scope::cpu()},
        {C::externalVolumeMounted(), Scope::volumes()},
        {C::networkThroughputAbove(500), Scope::network()},
        {C::audioPlaying(), Scope::audio()},
    };
    for (const auto& [condition, scope] : table) {
        EXPECT_EQ(WakeSamplingPolicy::scopeOf(condition), scope) << condition.id().toStdString();
    }

    Situation sessionAndRules =
        during(session(WakeSessionMode::whileAppRunning("a", "A")))
            .withRules({liveRule({C::cpuUsageAbove(50)}), liveRule({C::audioPlaying()})});
    sessionAndRules.triggers[1].isEnabled = false;
    EXPECT_EQ(sessionAndRules.scope(), Scope::apps() | Scope::cpu());
}

}  // namespace
}  // namespace tavigo
