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

std::vector<QDateTime> WakeCalendar::instants(QDate date, QTime time) const {
    if (!date.isValid() || !time.isValid() || !zone_.isValid()) {
        return {};
    }
    // The reading taken as if it were UTC. The zone's offsets a day either side of it are the only
    // ones it can be read in, since no zone changes its clocks twice within two days; an offset
    // places the reading when the zone really is at that offset at the resulting instant.
    const QDateTime reading(date, time, QTimeZone::utc());
    const int offsetBefore = zone_.offsetFromUtc(reading.addDays(-1));
    const int offsetAfter = zone_.offsetFromUtc(reading.addDays(1));
    std::vector<QDateTime> found;
    for (const int offset : {offsetBefore, offsetAfter}) {
        const QDateTime candidate = reading.addSecs(-offset);
        // When clocks go back the earlier offset is the larger, so its instant comes first.
        if (zone_.offsetFromUtc(candidate) == offset && (found.empty() || found.back() != candidate)) {
            found.push_back(candidate);
        }
    }
    if (found.empty()) {
        // Inside a spring-forward gap: take the wall-clock time as if the clock had not jumped.
        found.push_back(reading.addSecs(-offsetBefore));
    }
    return found;
}

std::optional<QDateTime> WakeCalendar::instant(QDate date, QTime time) const {
    const std::vector<QDateTime> found = instants(date, time);
    return found.empty() ? std::nullopt : std::optional<QDateTime>(found.front());
}

std::optional<QDateTime> WakeCalendar::startOfDay(QDate date) const {
    return instant(date, QTime(0, 0));
}

QDateTime WakeCalendar::startOfDay(const QDateTime& instant) const {
    return startOfDay(localDate(instant)).value_or(QDateTime());
}

}  // namespace tavigo
