#pragma once

#include <QString>

#include "core/model/TriggerCondition.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// How one condition of a rule is shown: a symbol and a short text.
struct TriggerConditionChip {
    QString symbol;
    QString text;

    bool operator==(const TriggerConditionChip&) const = default;
};

TriggerConditionChip triggerConditionChip(const TriggerCondition& condition, QuorLanguage language);

// "Network ≥ 2.0 MB/s" from 1024 KB/s up, "Network ≥ 500 KB/s" below.
QString networkThresholdText(double kilobytesPerSecond, QuorLanguage language);

}  // namespace tavigo
