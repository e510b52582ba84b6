#include <gtest/gtest.h>

#include "core/engine/WakeSessionEngine.h"

namespace tavigo {
namespace {

// Three hours ahead of UTC all year, so that a local day and a UTC day differ.
const QTimeZone plusThree(3 * 3600);
const WakeCalendar calendar(plusThree);
// Sunday 15 March 2026, 12:00 local.
const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0), plusThree).toUTC();

QDateTime local(int month, int day, int hour, int minute) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), plusThree).toUTC();
}

WakeSessionHistoryEntry entry(const QDateTime& startedAt, double seconds, const QString& origin = "Manual") {
    return WakeSessionHistoryEntry::make(startedAt, startedAt.addMSecs(static_cast<qint64>(seconds * 1000)),
                                         seconds, "duration", origin, WakeEndReason::durationElapsed, true,
                                         true);
}

ActiveWakeSession runningSince(const QDateTime& startedAt) {
    ActiveWakeSession session;
    session.mode = WakeSessionMode::indefinitely();
    session.startedAt = startedAt;
    return session;
}

WakeStatisticsSummary statistics(const std::vector<WakeSessionHistoryEntry>& history,
                                 const std::optional<ActiveWakeSession>& active = std::nullopt,
                                 int days = 14) {
    return WakeSessionEngine::computeStatistics(history, active, now, days, calendar);
}

// The sums alone, for comparing with an expected summary field by field.
WakeStatisticsSummary totals(WakeStatisticsSummary summary) {
    summary.dailyBuckets.clear();
    return summary;
}

DailyWakeTotal bucket(const WakeStatisticsSummary& summary, const QString& key) {
    for (const DailyWakeTotal& total : summary.dailyBuckets) {
        if (total.dayKey == key) {
            return total;
        }
    }
    ADD_FAILURE() << "no bucket " << key.toStdString();
    return {};
}

TEST(WakeStatistics, EmptyHistoryGivesFourteenEmptyDaysOldestFirst) {
    const WakeStatisticsSummary summary = statistics({});

    ASSERT_EQ(summary.dailyBuckets.size(), 14u);
    EXPECT_EQ(summary.dailyBuckets.front(), (DailyWakeTotal{"2026-03-02", local(3, 2, 0, 0), 0, 0}));
    EXPECT_EQ(summary.dailyBuckets.back(), (DailyWakeTotal{"2026-03-15", local(3, 15, 0, 0), 0, 0}));
    for (std::size_t i = 1; i < summary.dailyBuckets.size(); ++i) {
        EXPECT_EQ(summary.dailyBuckets[i - 1].date.daysTo(summary.dailyBuckets[i].date), 1);
    }
    EXPECT_EQ(totals(summary), WakeStatisticsSummary{});
}

TEST(WakeStatistics, ASessionCountsWhollyOnTheLocalDayItStarted) {
    // 23:50 to 00:20 belongs to the earlier day; 00:30 local is still the previous day in UTC.
    const WakeStatisticsSummary summary =
        statistics({entry(local(3, 14, 23, 50), 1800), entry(local(3, 15, 0, 30), 600)});

    EXPECT_EQ(bucket(summary, "2026-03-14"), (DailyWakeTotal{"2026-03-14", local(3, 14, 0, 0), 1800, 1}));
    EXPECT_EQ(bucket(summary, "2026-03-15"), (DailyWakeTotal{"2026-03-15", local(3, 15, 0, 0), 600, 1}));
    EXPECT_EQ(totals(summary), (WakeStatisticsSummary{600, 2400, 2400, 2, 0, 1200, 1800, {}}));
}

TEST(WakeStatistics, TheWeekIsTodayAndTheSixDaysBefore) {
    const WakeStatisticsSummary summary = statistics(
        {entry(local(3, 9, 0, 0), 100), entry(local(3, 8, 23, 59), 1000), entry(local(3, 16, 1, 0), 10)});

    // A session dated after today (a clock set back since) still counts as today's.
    EXPECT_EQ(summary.weekSeconds, 110);
    EXPECT_EQ(summary.todaySeconds, 10);
    EXPECT_EQ(summary.totalSeconds, 1110);
    EXPECT_EQ(bucket(summary, "2026-03-08").totalSeconds, 1000);
}

TEST(WakeStatistics, AnEntryOlderThanTheWindowCountsOnlyInTheTotals) {
    const WakeStatisticsSummary summary =
        statistics({entry(local(2, 23, 10, 0), 3600), entry(local(3, 15, 9, 0), 1200)});

    // today, week, total, sessions, trigger sessions, average, longest
    EXPECT_EQ(totals(summary), (WakeStatisticsSummary{1200, 1200, 4800, 2, 0, 2400, 3600, {}}));
    double bucketSeconds = 0;
    int bucketSessions = 0;
    for (const DailyWakeTotal& total : summary.dailyBuckets) {
        bucketSeconds += total.totalSeconds;
        bucketSessions += total.sessionCount;
    }
    EXPECT_EQ(bucketSeconds, 1200);
    EXPECT_EQ(bucketSessions, 1);
}

TEST(WakeStatistics, TheRunningSessionCountsLiveButIsNoSession) {
    const WakeStatisticsSummary summary =
        statistics({entry(local(3, 15, 9, 0), 300)}, runningSince(now.addSecs(-600)));

    EXPECT_EQ(totals(summary), (WakeStatisticsSummary{900, 900, 900, 1, 0, 300, 600, {}}));
    EXPECT_EQ(bucket(summary, "2026-03-15"), (DailyWakeTotal{"2026-03-15", local(3, 15, 0, 0), 900, 1}));
}

TEST(WakeStatistics, ASessionStartedInTheFutureCountsZeroSeconds) {
    const WakeStatisticsSummary summary = statistics({}, runningSince(now.addSecs(60)));

    EXPECT_EQ(summary.totalSeconds, 0);
    EXPECT_EQ(summary.averageSessionSeconds, 0);
}

TEST(WakeStatistics, AWindowOfOneDayOrLessIsToday) {
    for (int days : {1, 0, -3}) {
        const WakeStatisticsSummary summary =
            statistics({entry(local(3, 14, 22, 0), 60)}, std::nullopt, days);
        ASSERT_EQ(summary.dailyBuckets.size(), 1u) << days;
        EXPECT_EQ(summary.dailyBuckets.front(), (DailyWakeTotal{"2026-03-15", local(3, 15, 0, 0), 0, 0}))
            << days;
        EXPECT_EQ(summary.weekSeconds, 60) << days;
    }
}

TEST(WakeStatistics, OnlyLabelsStartingWithTriggerCountAsTriggerSessions) {
    const WakeStatisticsSummary summary = statistics({
        entry(now, 60, "Trigger: Night builds"),
        entry(now, 60, "Preset: 1 Hour"),
        entry(now, 60, "Trigger:x"),
        entry(now, 60, "trigger: lower case"),
        entry(now, 60, "Manual Trigger: inside"),
    });

    EXPECT_EQ(summary.triggerSessions, 2);
    EXPECT_EQ(summary.totalSessions, 5);
}

TEST(WakeStatistics, DaysFollowTheWallClockAcrossADaylightSavingChange) {
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    // Clocks go forward on 29 March 2026; that day has 23 hours.
    const QDateTime afterChange = QDateTime(QDate(2026, 4, 2), QTime(0, 30), berlin).toUTC();
    const QDateTime lateOnTheShortDay = QDateTime(QDate(2026, 3, 29), QTime(23, 30), berlin).toUTC();
    const WakeStatisticsSummary summary = WakeSessionEngine::computeStatistics(
        {entry(lateOnTheShortDay, 120)}, std::nullopt, afterChange, 7, WakeCalendar(berlin));

    ASSERT_EQ(summary.dailyBuckets.size(), 7u);
    QStringList keys;
    for (const DailyWakeTotal& total : summary.dailyBuckets) {
        keys << total.dayKey;
        EXPECT_EQ(total.date.toTimeZone(berlin).time(), QTime(0, 0)) << total.dayKey.toStdString();
    }
    EXPECT_EQ(keys.join(' '), "2026-03-27 2026-03-28 2026-03-29 2026-03-30 2026-03-31 2026-04-01 2026-04-02");
    EXPECT_EQ(summary.dailyBuckets[2].totalSeconds, 120);
    EXPECT_EQ(summary.weekSeconds, 120);
}

TEST(WakeStatistics, ADayWithTwoMidnightsStartsAtTheFirst) {
    const QTimeZone havana("America/Havana");
    ASSERT_TRUE(havana.isValid());
    // Havana goes back from 01:00 to 00:00 on 3 November 2024: the first 00:15 is 04:15 UTC.
    const QDateTime now(QDate(2024, 11, 9), QTime(17, 0), QTimeZone::utc());
    const QDateTime duringTheFirstMidnightHour(QDate(2024, 11, 3), QTime(4, 15), QTimeZone::utc());
    const WakeStatisticsSummary summary = WakeSessionEngine::computeStatistics(
        {entry(duringTheFirstMidnightHour, 120)}, std::nullopt, now, 7, WakeCalendar(havana));

    ASSERT_EQ(summary.dailyBuckets.size(), 7u);
    EXPECT_EQ(summary.dailyBuckets[0].dayKey, "2024-11-03");
    EXPECT_EQ(summary.dailyBuckets[0].date, QDateTime(QDate(2024, 11, 3), QTime(4, 0), QTimeZone::utc()));
    EXPECT_EQ(summary.dailyBuckets[0].totalSeconds, 120);
    EXPECT_EQ(summary.weekSeconds, 120);
}

}  // namespace
}  // namespace tavigo
