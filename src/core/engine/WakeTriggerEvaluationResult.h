#pragma once

#include <QSet>
#include <QUuid>
#include <optional>

#include "core/model/WakeTriggerRule.h"

namespace tavigo {

// What the rules say about one sampled moment.
struct WakeTriggerEvaluationResult {
    // The rule that should drive the keep-awake session now; absent when no enabled, unsnoozed
    // rule holds.
    std::optional<WakeTriggerRule> winningRule;
    // Every enabled rule whose conditions hold, snoozed or not.
    QSet<QUuid> matchedRuleIDs;
    // The matched rules that are snoozed at the snapshot time.
    QSet<QUuid> snoozedRuleIDs;

    bool operator==(const WakeTriggerEvaluationResult&) const = default;
};

}  // namespace tavigo
