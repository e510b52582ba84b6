#pragma once

#include <QString>
#include <array>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// The kinds of condition the rule editor can compose, in the order its picker offers them.
enum class ConditionKindOption {
    powerAC,
    powerBattery,
    batteryAbove,
    appRunning,
    appFrontmost,
    externalDisplay,
    wifi,
    schedule,
    cpuUsage,
    externalVolume,
    networkThroughput,
    audioPlaying,
};

inline constexpr std::array conditionKindOptions{
    ConditionKindOption::powerAC,
    ConditionKindOption::powerBattery,
    ConditionKindOption::batteryAbove,
    ConditionKindOption::appRunning,
    ConditionKindOption::appFrontmost,
    ConditionKindOption::externalDisplay,
    ConditionKindOption::wifi,
    ConditionKindOption::schedule,
    ConditionKindOption::cpuUsage,
    ConditionKindOption::externalVolume,
    ConditionKindOption::networkThroughput,
    ConditionKindOption::audioPlaying,
};

// The picker's label of a kind.
QString conditionKindLabel(ConditionKindOption kind, QuorLanguage language);

// Whether the kind names a running application, chosen from the ones running now.
bool isApplicationKind(ConditionKindOption kind);

}  // namespace tavigo
