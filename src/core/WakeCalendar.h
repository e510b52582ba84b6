#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <vector>

namespace tavigo {

// The calendar that all wall-clock work goes through: the Gregorian calendar in one time zone.
// Instants are UTC QDateTimes everywhere else; this value turns them into local dates and times and
// back, so tests can work in any zone without touching the process's TZ.
class WakeCalendar {
public:
    explicit WakeCalendar(QTimeZone zone);

    // The user's current zone.
    static WakeCalendar system();

    [[nodiscard]] const QTimeZone& zone() const { return zone_; }

    [[nodiscard]] QDateTime local(const QDateTime& instant) const;
    [[nodiscard]] QDate localDate(const QDateTime& instant) const;
    [[nodiscard]] QTime localTime(const QDateTime& instant) const;

    // 1 = Sunday, 2 = Monday, ... 7 = Saturday.
    [[nodiscard]] int weekday(const QDateTime& instant) const;

    // Every instant at which the wall clock reads `time` on `date`, earliest first: two in the hour
    // that repeats when the clocks go back, one otherwise; empty when the zone cannot place it.
    // A time inside a daylight-saving gap moves forward by the gap, as wall clocks do.
    [[nodiscard]] std::vector<QDateTime> instants(QDate date, QTime time) const;

    // The first of `instants`.
    [[nodiscard]] std::optional<QDateTime> instant(QDate date, QTime time) const;

    // The first instant of the local day: the earlier midnight where midnight repeats, the end of the
    // gap where it is skipped.
    [[nodiscard]] std::optional<QDateTime> startOfDay(QDate date) const;
    [[nodiscard]] QDateTime startOfDay(const QDateTime& instant) const;

    bool operator==(const WakeCalendar&) const = default;

private:
    QTimeZone zone_;
};

}  // namespace tavigo
