#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "core/model/SystemEnvironmentSnapshot.h"
#include "core/model/WakeSettings.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// One chip of the telemetry strip: a reading of the machine.
struct WakeTelemetryChipUIState {
    QString symbol;
    QString title;
    QString value;
    QColor color;

    bool operator==(const WakeTelemetryChipUIState&) const = default;
};

// Power, displays, CPU, network, audio and thermal, in that order.
std::vector<WakeTelemetryChipUIState> wakeTelemetryChips(const SystemEnvironmentSnapshot& environment,
                                                         const WakeSettings& settings, QuorLanguage language);

WakeTelemetryChipUIState wakePowerChip(const BatteryPowerState& power, int batteryGuardMinimumPercent,
                                       QuorLanguage language);
WakeTelemetryChipUIState wakeNetworkChip(double kilobytesPerSecond, QuorLanguage language);

}  // namespace tavigo
