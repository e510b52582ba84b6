#pragma once

#include <optional>

#include "core/json/JsonCodec.h"

namespace tavigo {

// What the power source reports.
struct BatteryPowerState {
    bool hasBattery{};
    int chargePercent{100};
    bool isPluggedIn{true};
    bool isCharging{};
    bool isFullyCharged{true};
    std::optional<int> timeRemainingMinutes;
    std::optional<int> adapterWatts;
    std::optional<double> temperatureCelsius;
    bool isLidClosed{};

    // The state of a machine without a battery, or whose battery cannot be read.
    static BatteryPowerState noBattery(bool isLidClosed = false) {
        BatteryPowerState state;
        state.isLidClosed = isLidClosed;
        return state;
    }

    // A copy with `chargePercent` clamped into 0...100, as every reader stores it.
    [[nodiscard]] BatteryPowerState clamped() const;

    bool operator==(const BatteryPowerState&) const = default;
};

template <>
struct JsonCodec<BatteryPowerState> {
    static QJsonValue write(const BatteryPowerState& state);
    static JsonResult<BatteryPowerState> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
