#include "core/WakeCalendar.h"

namespace tavigo {

WakeCalendar::WakeCalendar(QTimeZone zone) : zone_(std::move(zone)) {}

WakeCalendar WakeCalendar::system() {
    return WakeCalendar(QTimeZone::systemTimeZone());
}

QDateTime WakeCalendar::local(const QDateTime& instant) const {
    return instant.toTimeZone(zone_);
}

QDate WakeCalendar::localDate(const QDateTime& instant) const {
    return local(instant).date();
}

QTime WakeCalendar::localTime(const QDateTime& instant) const {
    return local(instant).time();
}

int WakeCalendar::weekday(const QDateTime& instant) const {
    // Qt counts Monday = 1 ... Sunday = 7.
    return localDate(instant).dayOfWeek() % 7 + 1;
}

std::optional<QDateTime> WakeCalendar::instant(QDate date, QTime time) const {
    if (!date.isValid() || !time.isValid() || !zone_.isValid()) {
        return std::nullopt;
    }
    QDateTime local(date, time, zone_);
    if (!local.isValid()) {
        // Inside a spring-forward gap: take the wall-clock time as if the clock had not jumped.
        const int gapStartOffset = zone_.offsetFromUtc(QDateTime(date, time, QTimeZone::utc()).addDays(-1));
        local = QDateTime(date, time, QTimeZone::utc()).addSecs(-gapStartOffset).toTimeZone(zone_);
    }
    if (!local.isValid()) {
        return std::nullopt;
    }
    return local.toUTC();
}

QDateTime WakeCalendar::startOfDay(const QDateTime& instant) const {
    return localDate(instant).startOfDay(zone_).toUTC();
}

std::optional<QDateTime> WakeCalendar::addingDays(const QDateTime& instant, int days) const {
    const QDateTime here = local(instant);
    return this->instant(here.date().addDays(days), here.time());
}

}  // namespace tavigo
