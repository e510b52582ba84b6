#include <gtest/gtest.h>

#include "core/model/ActiveWakeSession.h"
#include "core/model/QuickDurationPreset.h"
#include "core/model/SystemEnvironmentSnapshot.h"
#include "core/model/WakeSessionHistoryEntry.h"

namespace tavigo {
namespace {

const QDateTime kStart(QDate(2026, 5, 4), QTime(9, 0), QTimeZone::utc());

ActiveWakeSession sessionEndingAt(std::optional<QDateTime> endsAt) {
    return {QUuid::createUuid(), WakeSessionMode::duration(600), WakePowerPolicy::fullAwake, WakeSessionOrigin::manual(),
            kStart, endsAt, {}, {}, {}, false};
}

TEST(ActiveWakeSession, ProgressAndRemainingStayInRange) {
    const ActiveWakeSession session = sessionEndingAt(kStart.addSecs(600));
    EXPECT_EQ(session.progressFraction(kStart.addSecs(-30)), 0.0);
    EXPECT_EQ(session.progressFraction(kStart.addSecs(150)), 0.25);
    EXPECT_EQ(session.progressFraction(kStart.addSecs(900)), 1.0);
    EXPECT_EQ(session.remainingSeconds(kStart.addSecs(100)), 500.0);
    EXPECT_EQ(session.remainingSeconds(kStart.addSecs(700)), 0.0);
    EXPECT_EQ(session.elapsedSeconds(kStart.addSecs(-5)), 0.0);
    EXPECT_EQ(session.elapsedSeconds(kStart.addMSecs(1500)), 1.5);

    EXPECT_EQ(sessionEndingAt(kStart).progressFraction(kStart.addSecs(-1)), 1.0);
    EXPECT_EQ(sessionEndingAt(std::nullopt).progressFraction(kStart), std::nullopt);
    EXPECT_EQ(sessionEndingAt(std::nullopt).remainingSeconds(kStart), std::nullopt);
}

TEST(WakeSessionHistoryEntry, BuiltEntriesClampNegativeDurations) {
    const auto entry = WakeSessionHistoryEntry::make(kStart, kStart, -4, QStringLiteral("duration"),
                                                     QStringLiteral("Manual"), WakeEndReason::manualStop, true, true);
    EXPECT_EQ(entry.durationSeconds, 0);
    EXPECT_FALSE(entry.id.isNull());
}

TEST(WakeSessionMode, KindKeysAreTheCaseNames) {
    EXPECT_EQ(WakeSessionMode::indefinitely().kindKey(), "indefinitely");
    EXPECT_EQ(WakeSessionMode::untilTime(1, 2).kindKey(), "untilTime");
    EXPECT_EQ(WakeSessionMode::whileAppRunning({}, {}).kindKey(), "whileAppRunning");
    EXPECT_EQ(WakeSessionMode::untilBatteryPercent(5).kindKey(), "untilBatteryPercent");
    EXPECT_EQ(WakeSessionMode::whileProcessRunning(1, {}).kindKey(), "whileProcessRunning");
    EXPECT_NE(WakeSessionMode::duration(60), WakeSessionMode::duration(61));
}

TEST(WakeSessionOrigin, DerivedTriggerValues) {
    const QUuid rule = QUuid::createUuid();
    EXPECT_TRUE(WakeSessionOrigin::trigger(rule, QStringLiteral("Docked")).isTriggerDriven());
    EXPECT_EQ(WakeSessionOrigin::trigger(rule, QStringLiteral("Docked")).triggerRuleID(), rule);
    EXPECT_FALSE(WakeSessionOrigin::quickPreset(QStringLiteral("1 Hour")).isTriggerDriven());
    EXPECT_EQ(WakeSessionOrigin::manual().triggerRuleID(), std::nullopt);
}

TEST(QuickDurationPreset, DefaultsAreStableWithinTheProcess) {
    const auto& first = QuickDurationPreset::defaults();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first, QuickDurationPreset::defaults());
    EXPECT_EQ(first[0].titleEN, "15 Minutes");
    EXPECT_EQ(first[0].mode, WakeSessionMode::duration(900));
    EXPECT_EQ(first[4].mode, WakeSessionMode::duration(14400));
    EXPECT_EQ(first[5].titleTR, "Süresiz");
    EXPECT_EQ(first[5].shortTag, "∞");
    EXPECT_EQ(first[5].mode, WakeSessionMode::indefinitely());
    QSet<QUuid> ids;
    for (const QuickDurationPreset& preset : first) {
        ids.insert(preset.id);
    }
    EXPECT_EQ(ids.size(), 6);
}

TEST(SystemEnvironmentSnapshot, DefaultsAndDerivedValues) {
    SystemEnvironmentSnapshot snapshot;
    EXPECT_FALSE(snapshot.power.hasBattery);
    EXPECT_EQ(snapshot.power.chargePercent, 100);
    EXPECT_TRUE(snapshot.power.isPluggedIn);
    EXPECT_TRUE(snapshot.power.isFullyCharged);
    EXPECT_EQ(snapshot.totalDisplayCount, 1);
    EXPECT_EQ(snapshot.thermalLevel, WakeThermalLevel::nominal);

    snapshot.runningApps = {{QStringLiteral("org.GNOME.Totem"), QStringLiteral("Videos"), 10, false},
                            {QStringLiteral("firefox"), QStringLiteral("Firefox"), 11, true}};
    EXPECT_EQ(snapshot.runningBundleIDs(), (QSet<QString>{QStringLiteral("org.gnome.totem"), QStringLiteral("firefox")}));

    snapshot.setNetworkThroughputKBps(-3);
    EXPECT_EQ(snapshot.networkThroughputKBps, 0);
    BatteryPowerState battery;
    battery.chargePercent = 140;
    EXPECT_EQ(battery.clamped().chargePercent, 100);
    battery.chargePercent = -2;
    EXPECT_EQ(battery.clamped().chargePercent, 0);
}

}  // namespace
}  // namespace tavigo
