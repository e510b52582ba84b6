#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavigo {

// What one of the machine's batteries reports, with its amounts in common units so that batteries
// can be added up: energy in µWh and power in µW, whether the kernel gives energy or charge.
struct SystemBattery {
    QByteArray status;
    std::optional<int> capacityPercent;
    std::optional<double> storedMicrowattHours;
    std::optional<double> fullMicrowattHours;
    // The flow into or out of the battery, always positive; absent or 0 when it is idle.
    std::optional<double> drawMicrowatts;
    // The kernel's own estimate to empty (discharging) or to full (charging), where the driver has one.
    std::optional<qint64> kernelSecondsLeft;
    std::optional<qint64> temperatureTenths;

    // The battery whose power supply folder is `folder`.
    static SystemBattery read(const QString& folder);

    [[nodiscard]] bool isCharging() const { return status == "Charging"; }
    [[nodiscard]] bool isDischarging() const { return status == "Discharging"; }
    [[nodiscard]] bool isFull() const { return status == "Full"; }
};

}  // namespace tavigo
