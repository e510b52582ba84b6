#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

#include "core/model/WakeTriggerRule.h"
#include "kit/localization/QuorLanguage.h"
#include "ui/triggers/TriggerConditionChip.h"

namespace tavigo {

class WakeStudioViewModel;

// The state of automation that a rule's status depends on.
struct TriggerStatusContext {
    // The rule that started the running session, if one did.
    std::optional<QUuid> sessionRuleID;
    QSet<QUuid> matchedIDs;
    QHash<QUuid, QDateTime> snoozedUntil;
    QDateTime now;

    static TriggerStatusContext of(const WakeStudioViewModel& viewModel);
};

// The one status a rule card shows, the first that applies in this order.
enum class TriggerRuleStatus {
    activeNow,
    snoozed,
    matched,
    none,
};

TriggerRuleStatus triggerRuleStatus(const WakeTriggerRule& rule, const TriggerStatusContext& context);

struct TriggerStatusPill {
    QString text;
    QColor color;

    bool operator==(const TriggerStatusPill&) const = default;
};

// The pill of a status, none for `none`. "MATCHED" is cyan, apart from the amber of "SNOOZED" and
// of the app's accent.
std::optional<TriggerStatusPill> triggerStatusPill(TriggerRuleStatus status, QuorLanguage language);

// Everything a rule card shows but its status pill, which follows the clock.
struct TriggerRuleCardUIState {
    QString name;
    bool isEnabled{};
    QString priorityBadge;
    QString logicText;
    std::vector<TriggerConditionChip> chips;
    QString policySymbol;
    QString policyText;
    // Only for a deactivation delay above 0.
    std::optional<QString> graceText;
    // While the rule has a snooze entry, whether or not its date has passed.
    bool offersUnsnooze{};

    static TriggerRuleCardUIState make(const WakeTriggerRule& rule, bool hasSnoozeEntry,
                                       QuorLanguage language);

    bool operator==(const TriggerRuleCardUIState&) const = default;
};

}  // namespace tavigo
