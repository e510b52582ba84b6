#include "platform/environment/PowerSupplyReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/environment/SystemBattery.h"
#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

using systemfiles::readAttribute;
using systemfiles::readInteger;

constexpr int kLongestPlausibleMinutes = 59'999;

// What the folders of the power supply class say, before they are combined into one state.
struct SupplySurvey {
    std::vector<SystemBattery> batteries;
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
            if (readInteger(supply + QStringLiteral("/present")).value_or(1) != 0) {
                result.batteries.push_back(SystemBattery::read(supply));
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

// Batteries that report only a percentage weigh alike, since nothing tells their sizes.
std::optional<int> meanCapacity(const std::vector<SystemBattery>& batteries) {
    int sum = 0;
    int count = 0;
    for (const SystemBattery& battery : batteries) {
        if (battery.capacityPercent) {
            sum += *battery.capacityPercent;
            ++count;
        }
    }
    return count > 0 ? std::optional<int>(static_cast<int>(std::lround(double(sum) / count))) : std::nullopt;
}

// A lone battery reads as the kernel's own percentage, as the desktop shows it. Several read as
// their stored energy over their full energy together, so a small empty battery beside a large full
// one weighs what it holds; a battery that reports no amounts is left out of that sum.
int chargePercent(const std::vector<SystemBattery>& batteries) {
    if (batteries.size() == 1 && batteries.front().capacityPercent) {
        return *batteries.front().capacityPercent;
    }
    double stored = 0;
    double full = 0;
    for (const SystemBattery& battery : batteries) {
        if (battery.storedMicrowattHours && battery.fullMicrowattHours && *battery.fullMicrowattHours > 0) {
            stored += *battery.storedMicrowattHours;
            full += *battery.fullMicrowattHours;
        }
    }
    if (full > 0) {
        return static_cast<int>(std::lround(stored * 100.0 / full));
    }
    return meanCapacity(batteries).value_or(100);
}

// Hours until all batteries are empty, or full while any charges: what they hold, or still lack,
// together over what flows out of or into them together.
std::optional<double> estimatedHours(const std::vector<SystemBattery>& batteries, bool charging) {
    double amount = 0;
    double draw = 0;
    for (const SystemBattery& battery : batteries) {
        draw += battery.drawMicrowatts.value_or(0);
        if (!battery.storedMicrowattHours) {
            continue;
        }
        if (!charging) {
            amount += *battery.storedMicrowattHours;
        } else if (battery.fullMicrowattHours) {
            amount += std::max(0.0, *battery.fullMicrowattHours - *battery.storedMicrowattHours);
        }
    }
    return draw > 0 ? std::optional<double>(amount / draw) : std::nullopt;
}

// The first battery with a plausible temperature speaks for all of them.
std::optional<double> firstTemperature(const std::vector<SystemBattery>& batteries) {
    for (const SystemBattery& battery : batteries) {
        if (battery.temperatureTenths) {
            if (const std::optional<double> celsius =
                    plausibleBatteryTemperature(*battery.temperatureTenths)) {
                return celsius;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> timeRemainingMinutes(const std::vector<SystemBattery>& batteries, bool charging) {
    std::optional<double> minutes;
    if (batteries.size() == 1 && batteries.front().kernelSecondsLeft) {
        minutes = double(*batteries.front().kernelSecondsLeft) / 60.0;
    } else if (const std::optional<double> hours = estimatedHours(batteries, charging)) {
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
    const std::vector<SystemBattery>& batteries = supplies.batteries;
    if (batteries.empty()) {
        return BatteryPowerState::noBattery();
    }
    const bool charging = std::ranges::any_of(batteries, &SystemBattery::isCharging);
    const bool discharging = std::ranges::any_of(batteries, &SystemBattery::isDischarging);
    BatteryPowerState state;
    state.hasBattery = true;
    state.chargePercent = chargePercent(batteries);
    state.isCharging = charging;
    state.isFullyCharged = std::ranges::all_of(batteries, &SystemBattery::isFull);
    // With no adapter online the batteries decide, as systemd decides "on AC power".
    state.isPluggedIn = supplies.adapterOnline || !discharging;
    state.adapterWatts = supplies.adapterWatts;
    if (charging || discharging) {
        state.timeRemainingMinutes = timeRemainingMinutes(batteries, charging);
    }
    state.temperatureCelsius = firstTemperature(batteries);
    return state.clamped();
}

}  // namespace tavigo
