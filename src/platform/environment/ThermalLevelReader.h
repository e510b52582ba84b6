#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/model/WakeThermalLevel.h"

namespace tavigo {

// One trip point of a thermal zone: its kind ("critical", "hot", "passive", "active0", ...) and its
// temperature.
struct ThermalTrip {
    QByteArray type;
    double celsius{};

    bool operator==(const ThermalTrip&) const = default;
};

// The pressure one zone is under at `celsius`, judged against its trips. Trips at or below 0 °C are
// the firmware's way of disabling them; a zone left without trips is judged against 80, 90 and 95 °C.
WakeThermalLevel thermalLevelOfZone(double celsius, const std::vector<ThermalTrip>& trips);

// The machine's thermal pressure: the worst of its thermal zones (<sysfs>/class/thermal).
class ThermalLevelReader {
  public:
    explicit ThermalLevelReader(QString sysfsRoot);

    [[nodiscard]] WakeThermalLevel read() const;

  private:
    QString folder_;
};

}  // namespace tavigo
