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

QDateTime utc(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

TEST(NextTargetDate, TheRepeatedHourIsReachedFirstThenSecondThenTomorrow) {
    struct Case {
        const char* zone;
        int hour;
        int minute;
        QDateTime from;
        QDateTime expected;
        const char* what;
    };
    // New York goes back from 02:00 EDT to 01:00 EST on 3 November 2024, Berlin from 03:00 CEST to
    // 02:00 CET on 27 October 2024, Lord Howe by half an hour, from 02:00 to 01:30, on 7 April 2024.
    const Case cases[] = {
        {"America/New_York", 1, 30, utc(2024, 11, 3, 4, 0), utc(2024, 11, 3, 5, 30), "00:00 EDT: 01:30 EDT"},
        {"America/New_York", 1, 30, utc(2024, 11, 3, 5, 30), utc(2024, 11, 3, 6, 30), "01:30 EDT: 01:30 EST"},
        {"America/New_York", 1, 30, utc(2024, 11, 3, 5, 45), utc(2024, 11, 3, 6, 30), "01:45 EDT: 01:30 EST"},
        {"America/New_York", 1, 30, utc(2024, 11, 3, 6, 45), utc(2024, 11, 4, 6, 30), "01:45 EST: tomorrow"},
        {"Europe/Berlin", 2, 30, utc(2024, 10, 26, 22, 0), utc(2024, 10, 27, 0, 30),
         "00:00 CEST: 02:30 CEST"},
        {"Europe/Berlin", 2, 30, utc(2024, 10, 27, 0, 45), utc(2024, 10, 27, 1, 30), "02:45 CEST: 02:30 CET"},
        {"Europe/Berlin", 2, 30, utc(2024, 10, 27, 1, 45), utc(2024, 10, 28, 1, 30), "02:45 CET: tomorrow"},
        {"Australia/Lord_Howe", 1, 45, utc(2024, 4, 6, 13, 0), utc(2024, 4, 6, 14, 45),
         "00:00 +11: 01:45 +11"},
        {"Australia/Lord_Howe", 1, 45, utc(2024, 4, 6, 14, 50), utc(2024, 4, 6, 15, 15),
         "01:50 +11: 01:45 +10:30"},
        {"Australia/Lord_Howe", 1, 45, utc(2024, 4, 6, 15, 20), utc(2024, 4, 7, 15, 15),
         "01:50 +10:30: tomorrow"},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(WakeSessionEngine::computeNextTargetDate(c.hour, c.minute, c.from, WakeCalendar(zone)),
                  c.expected)
            << c.zone << ", asked at " << c.what;
    }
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

TEST(WakeCalendar, AWallClockTimeOccursOnceTwiceOrAfterTheGap) {
    const WakeCalendar calendar(QTimeZone("America/New_York"));
    using Instants = std::vector<QDateTime>;
    EXPECT_EQ(calendar.instants(QDate(2024, 11, 3), QTime(1, 0)),
              (Instants{utc(2024, 11, 3, 5, 0), utc(2024, 11, 3, 6, 0)}));
    EXPECT_EQ(calendar.instants(QDate(2024, 11, 3), QTime(2, 0)), Instants{utc(2024, 11, 3, 7, 0)});
    EXPECT_EQ(calendar.instants(QDate(2024, 11, 3), QTime(0, 59)), Instants{utc(2024, 11, 3, 4, 59)});
    // 02:30 on 10 March 2024 is skipped; the clock reads 03:30 an hour after 01:30 EST.
    EXPECT_EQ(calendar.instants(QDate(2024, 3, 10), QTime(2, 30)), Instants{utc(2024, 3, 10, 7, 30)});
    EXPECT_EQ(calendar.instants(QDate(), QTime(2, 30)), Instants{});
}

TEST(WakeCalendar, ADayStartsAtItsFirstMidnight) {
    // Havana goes back from 01:00 to 00:00 on 3 November 2024, so that day has two midnights;
    // Santiago goes forward from 00:00 to 01:00 on 8 September 2024, so that day has none.
    const WakeCalendar havana(QTimeZone("America/Havana"));
    EXPECT_EQ(havana.startOfDay(utc(2024, 11, 3, 15, 0)), utc(2024, 11, 3, 4, 0));
    const WakeCalendar santiago(QTimeZone("America/Santiago"));
    EXPECT_EQ(santiago.startOfDay(utc(2024, 9, 8, 15, 0)), utc(2024, 9, 8, 4, 0));
}

TEST(WakeCalendar, StartOfDayIsLocalMidnight) {
    const QTimeZone zone("Asia/Tokyo");
    const WakeCalendar calendar(zone);
    const QDateTime evening = QDateTime(QDate(2026, 6, 7), QTime(20, 0), QTimeZone::utc());  // 05:00 next day there
    EXPECT_EQ(calendar.startOfDay(evening), QDateTime(QDate(2026, 6, 7), QTime(15, 0), QTimeZone::utc()));
}

}  // namespace
}  // namespace tavigo
