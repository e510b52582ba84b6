#include <gtest/gtest.h>

#include "core/engine/WakeSessionEngine.h"

namespace tavigo {
namespace {

QDateTime local(const QTimeZone& zone, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), zone).toUTC();
}

TEST(NextTargetDate, RollsOverWhenTheTimeHasComeToday) {
    const QTimeZone zone("Europe/Istanbul");
    const WakeCalendar calendar(zone);
    struct Case {
        const char* name;
        int hour;
        int minute;
        QDateTime from;
        QDateTime expected;
    };
    const Case cases[] = {
        {"exactly now", 7, 30, local(zone, 6, 1, 7, 30, 0), local(zone, 6, 2, 7, 30)},
        {"seconds past", 7, 30, local(zone, 6, 1, 7, 30, 20), local(zone, 6, 2, 7, 30)},
        {"later today", 7, 30, local(zone, 6, 1, 6, 0), local(zone, 6, 1, 7, 30)},
        {"hour 25 is 23", 25, 0, local(zone, 6, 1, 6, 0), local(zone, 6, 1, 23, 0)},
        {"minute -5 is 0", 8, -5, local(zone, 6, 1, 6, 0), local(zone, 6, 1, 8, 0)},
        {"year end", 0, 15, local(zone, 12, 31, 23, 0), QDateTime(QDate(2027, 1, 1), QTime(0, 15), zone).toUTC()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WakeSessionEngine::computeNextTargetDate(c.hour, c.minute, c.from, calendar), c.expected) << c.name;
    }
}

TEST(NextTargetDate, FollowsTheWallClockAcrossDaylightSavingChanges) {
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    const WakeCalendar calendar(berlin);
    // Clocks go forward on 29 March 2026 and back on 25 October 2026.
    const QDateTime springTarget = WakeSessionEngine::computeNextTargetDate(7, 30, local(berlin, 3, 28, 8, 0), calendar);
    EXPECT_EQ(springTarget, QDateTime(QDate(2026, 3, 29), QTime(5, 30), QTimeZone::utc()));
    const QDateTime autumnTarget = WakeSessionEngine::computeNextTargetDate(7, 30, local(berlin, 10, 24, 8, 0), calendar);
    EXPECT_EQ(autumnTarget, QDateTime(QDate(2026, 10, 25), QTime(6, 30), QTimeZone::utc()));
}

TEST(NextTargetDate, ATimeInsideTheSpringGapMovesForward) {
    const QTimeZone berlin("Europe/Berlin");
    const WakeCalendar calendar(berlin);
    // 02:30 does not exist on 29 March; the wall clock reads 03:30 an hour after 01:30.
    const QDateTime target = WakeSessionEngine::computeNextTargetDate(2, 30, local(berlin, 3, 29, 1, 0), calendar);
    EXPECT_EQ(target, QDateTime(QDate(2026, 3, 29), QTime(1, 30), QTimeZone::utc()));
}

TEST(WakeCalendar, WeekdaysCountFromSunday) {
    const WakeCalendar calendar(QTimeZone("America/New_York"));
    // 2026-06-07 is a Sunday; 02:00 UTC is still Saturday evening in New York.
    EXPECT_EQ(calendar.weekday(QDateTime(QDate(2026, 6, 7), QTime(12, 0), QTimeZone::utc())), 1);
    EXPECT_EQ(calendar.weekday(QDateTime(QDate(2026, 6, 7), QTime(2, 0), QTimeZone::utc())), 7);
    EXPECT_EQ(calendar.weekday(QDateTime(QDate(2026, 6, 8), QTime(12, 0), QTimeZone::utc())), 2);
}

TEST(WakeCalendar, StartOfDayIsLocalMidnight) {
    const QTimeZone zone("Asia/Tokyo");
    const WakeCalendar calendar(zone);
    const QDateTime evening = QDateTime(QDate(2026, 6, 7), QTime(20, 0), QTimeZone::utc());  // 05:00 next day there
    EXPECT_EQ(calendar.startOfDay(evening), QDateTime(QDate(2026, 6, 7), QTime(15, 0), QTimeZone::utc()));
}

}  // namespace
}  // namespace tavigo
