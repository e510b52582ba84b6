#include "platform/environment/SystemBattery.h"

#include <cmath>

#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

using systemfiles::readAttribute;
using systemfiles::readInteger;

// Three lithium cells in series, the usual laptop pack. Only a battery that reports charge and no
// voltage at all is weighed with it; when every battery reports charge that way, it cancels out.
constexpr double kNominalPackVolts = 11.1;

std::optional<double> readDouble(const QString& path) {
    const std::optional<qint64> value = readInteger(path);
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

// The voltage that turns charge (µAh, µA) into energy (µWh, µW): the pack's design voltage, else its
// present one.
double packVolts(const QString& folder) {
    for (const QString& name : {QStringLiteral("/voltage_min_design"), QStringLiteral("/voltage_now")}) {
        if (const std::optional<qint64> microvolts = readInteger(folder + name);
            microvolts && *microvolts > 0) {
            return double(*microvolts) / 1e6;
        }
    }
    return kNominalPackVolts;
}

struct Amounts {
    std::optional<double> stored;
    std::optional<double> full;
};

// Energy as the driver gives it, else charge times the pack's voltage.
Amounts readAmounts(const QString& folder, double volts) {
    const Amounts energy{readDouble(folder + QStringLiteral("/energy_now")),
                         readDouble(folder + QStringLiteral("/energy_full"))};
    if (energy.stored || energy.full) {
        return energy;
    }
    const auto asEnergy = [volts](std::optional<double> charge) {
        return charge ? std::optional<double>(*charge * volts) : std::nullopt;
    };
    return {asEnergy(readDouble(folder + QStringLiteral("/charge_now"))),
            asEnergy(readDouble(folder + QStringLiteral("/charge_full")))};
}

// Some drivers report the flow as negative while discharging.
std::optional<double> readDraw(const QString& folder, double volts) {
    if (const std::optional<double> power = readDouble(folder + QStringLiteral("/power_now"))) {
        return std::abs(*power);
    }
    if (const std::optional<double> current = readDouble(folder + QStringLiteral("/current_now"))) {
        return std::abs(*current) * volts;
    }
    return std::nullopt;
}

}  // namespace

SystemBattery SystemBattery::read(const QString& folder) {
    SystemBattery battery;
    battery.status = readAttribute(folder + QStringLiteral("/status")).value_or(QByteArray());
    if (const std::optional<qint64> capacity = readInteger(folder + QStringLiteral("/capacity"))) {
        battery.capacityPercent = static_cast<int>(*capacity);
    }
    const double volts = packVolts(folder);
    const Amounts amounts = readAmounts(folder, volts);
    battery.storedMicrowattHours = amounts.stored;
    battery.fullMicrowattHours = amounts.full;
    battery.drawMicrowatts = readDraw(folder, volts);
    if (battery.isCharging() || battery.isDischarging()) {
        battery.kernelSecondsLeft =
            readInteger(folder + (battery.isCharging() ? QStringLiteral("/time_to_full_now")
                                                       : QStringLiteral("/time_to_empty_now")));
    }
    battery.temperatureTenths = readInteger(folder + QStringLiteral("/temp"));
    return battery;
}

}  // namespace tavigo
