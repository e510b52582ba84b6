#include "platform/environment/PowerSupplyReader.h"

#include <cmath>
#include <cstdlib>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

using systemfiles::readAttribute;
using systemfiles::readInteger;

constexpr int kLongestPlausibleMinutes = 59'999;

// What the folders of the power supply class say, before they are combined into one state.
struct SupplySurvey {
    std::optional<QString> batteryFolder;
    bool adapterOnline{};
    std::optional<int> adapterWatts;
};

// The adapter's power where the kernel reports voltage and current (USB Power Delivery); ordinary
// mains adapters report only "online".
std::optional<int> adapterWatts(const QString& folder) {
    const std::optional<qint64> microvolts = readInteger(folder + QStringLiteral("/voltage_now"));
    std::optional<qint64> microamperes = readInteger(folder + QStringLiteral("/current_max"));
    if (!microamperes) {
        microamperes = readInteger(folder + QStringLiteral("/current_now"));
    }
    if (!microvolts || !microamperes) {
        return std::nullopt;
    }
    const auto watts =
        static_cast<int>(std::lround(double(*microvolts) * double(std::llabs(*microamperes)) / 1e12));
    return watts > 0 ? std::optional<int>(watts) : std::nullopt;
}

SupplySurvey survey(const QString& folder) {
    SupplySurvey result;
    for (const QString& name : systemfiles::folderEntries(folder)) {
        const QString supply = folder + u'/' + name;
        if (readAttribute(supply + QStringLiteral("/scope")) == "Device") {
            continue;
        }
        if (readAttribute(supply + QStringLiteral("/type")) == "Battery") {
            if (!result.batteryFolder && readInteger(supply + QStringLiteral("/present")).value_or(1) != 0) {
                result.batteryFolder = supply;
            }
        } else if (readInteger(supply + QStringLiteral("/online")).value_or(0) > 0) {
            result.adapterOnline = true;
            if (!result.adapterWatts) {
                result.adapterWatts = adapterWatts(supply);
            }
        }
    }
    return result;
}

int chargePercent(const QString& battery) {
    if (const std::optional<qint64> capacity = readInteger(battery + QStringLiteral("/capacity"))) {
        return static_cast<int>(*capacity);
    }
    for (const QString& kind : {QStringLiteral("energy"), QStringLiteral("charge")}) {
        const std::optional<qint64> now = readInteger(battery + u'/' + kind + QStringLiteral("_now"));
        const std::optional<qint64> full = readInteger(battery + u'/' + kind + QStringLiteral("_full"));
        if (now && full && *full > 0) {
            return static_cast<int>(std::lround(double(*now) * 100.0 / double(*full)));
        }
    }
    return 100;
}

// Hours until empty or full from the stored amount over the flow, as energy (µWh over µW) or as
// charge (µAh over µA). Some drivers report the flow as negative while discharging.
std::optional<double> estimatedHours(const QString& battery, bool charging) {
    const std::pair<const char*, const char*> kinds[] = {{"energy", "power"}, {"charge", "current"}};
    for (const auto& [amount, flow] : kinds) {
        const QString prefix = battery + u'/' + QLatin1String(amount);
        const std::optional<qint64> now = readInteger(prefix + QStringLiteral("_now"));
        const std::optional<qint64> rate =
            readInteger(battery + u'/' + QLatin1String(flow) + QStringLiteral("_now"));
        if (!now || !rate || *rate == 0) {
            continue;
        }
        if (!charging) {
            return double(*now) / double(std::llabs(*rate));
        }
        if (const std::optional<qint64> full = readInteger(prefix + QStringLiteral("_full"))) {
            return double(*full - *now) / double(std::llabs(*rate));
        }
    }
    return std::nullopt;
}

std::optional<int> timeRemainingMinutes(const QString& battery, const QByteArray& status) {
    const bool charging = status == "Charging";
    if (!charging && status != "Discharging") {
        return std::nullopt;
    }
    std::optional<double> minutes;
    const QString kernelEstimate =
        charging ? QStringLiteral("/time_to_full_now") : QStringLiteral("/time_to_empty_now");
    if (const std::optional<qint64> seconds = readInteger(battery + kernelEstimate)) {
        minutes = double(*seconds) / 60.0;
    } else if (const std::optional<double> hours = estimatedHours(battery, charging)) {
        minutes = *hours * 60.0;
    }
    if (!minutes || !std::isfinite(*minutes)) {
        return std::nullopt;
    }
    const auto rounded = static_cast<int>(std::lround(*minutes));
    return rounded >= 1 && rounded <= kLongestPlausibleMinutes ? std::optional<int>(rounded) : std::nullopt;
}

}  // namespace

std::optional<double> plausibleBatteryTemperature(qint64 tenthsOfDegree) {
    const double celsius = double(tenthsOfDegree) / 10.0;
    return celsius > 0.0 && celsius < 95.0 ? std::optional<double>(celsius) : std::nullopt;
}

PowerSupplyReader::PowerSupplyReader(QString sysfsRoot)
    : folder_(std::move(sysfsRoot) + QStringLiteral("/class/power_supply")) {}

BatteryPowerState PowerSupplyReader::read() const {
    const SupplySurvey supplies = survey(folder_);
    if (!supplies.batteryFolder) {
        return BatteryPowerState::noBattery();
    }
    const QString& battery = *supplies.batteryFolder;
    const QByteArray status = readAttribute(battery + QStringLiteral("/status")).value_or(QByteArray());
    BatteryPowerState state;
    state.hasBattery = true;
    state.chargePercent = chargePercent(battery);
    state.isCharging = status == "Charging";
    state.isFullyCharged = status == "Full";
    // With no adapter online the battery's own status decides, as systemd decides "on AC power".
    state.isPluggedIn = supplies.adapterOnline || status != "Discharging";
    state.adapterWatts = supplies.adapterWatts;
    state.timeRemainingMinutes = timeRemainingMinutes(battery, status);
    if (const std::optional<qint64> temperature = readInteger(battery + QStringLiteral("/temp"))) {
        state.temperatureCelsius = plausibleBatteryTemperature(*temperature);
    }
    return state.clamped();
}

}  // namespace tavigo
