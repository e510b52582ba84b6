#include "platform/environment/ThermalLevelReader.h"

#include <algorithm>
#include <optional>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

constexpr double kCriticalMargin = 5.0;
constexpr double kPassiveMargin = 10.0;
constexpr double kFairWithoutTrips = 80.0;
constexpr double kSeriousWithoutTrips = 90.0;
constexpr double kCriticalWithoutTrips = 95.0;

// The lowest trip whose type starts with `prefix`.
std::optional<double> lowestTrip(const std::vector<ThermalTrip>& trips, QByteArrayView prefix) {
    std::optional<double> lowest;
    for (const ThermalTrip& trip : trips) {
        if (trip.type.startsWith(prefix) && (!lowest || trip.celsius < *lowest)) {
            lowest = trip.celsius;
        }
    }
    return lowest;
}

WakeThermalLevel levelWithoutTrips(double celsius) {
    if (celsius >= kCriticalWithoutTrips) {
        return WakeThermalLevel::critical;
    }
    if (celsius >= kSeriousWithoutTrips) {
        return WakeThermalLevel::serious;
    }
    return celsius >= kFairWithoutTrips ? WakeThermalLevel::fair : WakeThermalLevel::nominal;
}

std::vector<ThermalTrip> zoneTrips(const QString& zone) {
    std::vector<ThermalTrip> trips;
    for (int index = 0;; ++index) {
        const QString prefix = zone + QStringLiteral("/trip_point_%1_").arg(index);
        const std::optional<QByteArray> type = systemfiles::readAttribute(prefix + QStringLiteral("type"));
        if (!type) {
            return trips;
        }
        if (const std::optional<qint64> milli = systemfiles::readInteger(prefix + QStringLiteral("temp"))) {
            trips.push_back({*type, double(*milli) / 1000.0});
        }
    }
}

}  // namespace

WakeThermalLevel thermalLevelOfZone(double celsius, const std::vector<ThermalTrip>& allTrips) {
    std::vector<ThermalTrip> trips;
    std::copy_if(allTrips.begin(), allTrips.end(), std::back_inserter(trips),
                 [](const ThermalTrip& trip) { return trip.celsius > 0.0; });
    if (trips.empty()) {
        return levelWithoutTrips(celsius);
    }
    const std::optional<double> hot = lowestTrip(trips, "hot");
    const std::optional<double> critical = lowestTrip(trips, "critical");
    if ((hot && celsius >= *hot) || (critical && celsius >= *critical - kCriticalMargin)) {
        return WakeThermalLevel::critical;
    }
    const std::optional<double> passive = lowestTrip(trips, "passive");
    if (passive && celsius >= *passive) {
        return WakeThermalLevel::serious;
    }
    const std::optional<double> active = lowestTrip(trips, "active");
    if ((active && celsius >= *active) || (passive && celsius >= *passive - kPassiveMargin)) {
        return WakeThermalLevel::fair;
    }
    return WakeThermalLevel::nominal;
}

ThermalLevelReader::ThermalLevelReader(QString sysfsRoot)
    : folder_(std::move(sysfsRoot) + QStringLiteral("/class/thermal")) {}

WakeThermalLevel ThermalLevelReader::read() const {
    WakeThermalLevel worst = WakeThermalLevel::nominal;
    for (const QString& name : systemfiles::folderEntries(folder_)) {
        if (!name.startsWith(QLatin1String("thermal_zone"))) {
            continue;
        }
        const QString zone = folder_ + u'/' + name;
        const std::optional<qint64> milli = systemfiles::readInteger(zone + QStringLiteral("/temp"));
        if (milli) {
            worst = std::max(worst, thermalLevelOfZone(double(*milli) / 1000.0, zoneTrips(zone)));
        }
    }
    return worst;
}

}  // namespace tavigo
