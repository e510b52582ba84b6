#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <optional>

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

    // The instant of a local date and wall-clock time; absent when the zone cannot place it.
    // A time inside a daylight-saving gap moves forward by the gap, as wall clocks do.
    [[nodiscard]] std::optional<QDateTime> instant(QDate date, QTime time) const;

    [[nodiscard]] QDateTime startOfDay(const QDateTime& instant) const;

    // The same wall-clock time `days` calendar days later (not days * 24 hours).
    [[nodiscard]] std::optional<QDateTime> addingDays(const QDateTime& instant, int days) const;

    bool operator==(const WakeCalendar&) const = default;

private:
    QTimeZone zone_;
};

}  // namespace tavigo
