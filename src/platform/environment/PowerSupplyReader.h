#pragma once

#include <QString>

#include "core/model/BatteryPowerState.h"

namespace tavigo {

// Reads the batteries and the external power from the kernel's power supply class
// (<sysfs>/class/power_supply) into one state. Every present battery of the machine counts, so an
// internal and a removable one read together; batteries of mice, keyboards and headsets (scope
// "Device") are not the machine's. The lid is not read here: the state comes back with the lid open.
class PowerSupplyReader {
  public:
    explicit PowerSupplyReader(QString sysfsRoot);

    [[nodiscard]] BatteryPowerState read() const;

  private:
    QString folder_;
};

// A battery temperature in degrees Celsius when it is plausible (strictly between 0 and 95 °C),
// from the kernel's value in tenths of a degree.
std::optional<double> plausibleBatteryTemperature(qint64 tenthsOfDegree);

}  // namespace tavigo
