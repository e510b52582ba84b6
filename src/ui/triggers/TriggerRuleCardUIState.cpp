#include "ui/triggers/TriggerRuleCardUIState.h"

#include <cmath>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

TriggerStatusContext TriggerStatusContext::of(const WakeStudioViewModel& viewModel) {
    const auto& session = viewModel.activeSession();
    return {session ? session->origin.triggerRuleID() : std::nullopt, viewModel.matchedTriggerIDs(),
            viewModel.snoozedTriggerUntil(), viewModel.now()};
}

TriggerRuleStatus triggerRuleStatus(const WakeTriggerRule& rule, const TriggerStatusContext& context) {
    if (context.sessionRuleID == rule.id) {
        return TriggerRuleStatus::activeNow;
    }
    const auto snooze = context.snoozedUntil.constFind(rule.id);
    if (snooze != context.snoozedUntil.constEnd() && *snooze > context.now) {
        return TriggerRuleStatus::snoozed;
    }
    if (rule.isEnabled && context.matchedIDs.contains(rule.id)) {
        return TriggerRuleStatus::matched;
    }
    return TriggerRuleStatus::none;
}

std::optional<TriggerStatusPill> triggerStatusPill(TriggerRuleStatus status, QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    switch (status) {
        case TriggerRuleStatus::activeNow:
            return TriggerStatusPill{
                quorText(QStringLiteral("ACTIVE NOW"), QStringLiteral("ŞU AN AKTİF"), language),
                tokens.success};
        case TriggerRuleStatus::snoozed:
            return TriggerStatusPill{
                quorText(QStringLiteral("SNOOZED"), QStringLiteral("ERTELENDİ"), language), tokens.warning};
        case TriggerRuleStatus::matched:
            return TriggerStatusPill{quorText(QStringLiteral("MATCHED"), QStringLiteral("EŞLEŞTİ"), language),
                                     tokens.accentCyan};
        case TriggerRuleStatus::none:
            break;
    }
    return std::nullopt;
}

TriggerRuleCardUIState TriggerRuleCardUIState::make(const WakeTriggerRule& rule, bool hasSnoozeEntry,
                                                    QuorLanguage language) {
    const auto text = [language](const QString& en, const QString& tr) { return quorText(en, tr, language); };
    TriggerRuleCardUIState state;
    state.name = rule.name;
    state.isEnabled = rule.isEnabled;
    state.priorityBadge = QLatin1Char('P') + QString::number(rule.priority);
    state.logicText = rule.matchLogic == TriggerMatchLogic::all
                          ? text(QStringLiteral("Match ALL conditions (AND)"),
                                 QStringLiteral("TÜM koşullar eşleşmeli (VE)"))
                          : text(QStringLiteral("Match ANY condition (OR)"),
                                 QStringLiteral("HERHANGİ BİRİ eşleşmeli (VEYA)"));
    for (const TriggerCondition& condition : rule.conditions) {
        state.chips.push_back(triggerConditionChip(condition, language));
    }
    if (rule.policy.keepDisplayAwake) {
        state.policySymbol = QStringLiteral("sun.max.fill");
        state.policyText =
            text(QStringLiteral("Display + System Awake"), QStringLiteral("Ekran + Sistem Uyanık"));
    } else {
        state.policySymbol = QStringLiteral("moon.fill");
        state.policyText = text(QStringLiteral("System Only (Display May Sleep)"),
                                QStringLiteral("Yalnızca Sistem (Ekran Uyuyabilir)"));
    }
    if (rule.deactivationDelaySeconds > 0) {
        // Whole seconds, cut rather than rounded; written as digits however large a stored delay is.
        const QString seconds = QString::number(std::floor(rule.deactivationDelaySeconds), 'f', 0);
        state.graceText = text(QStringLiteral("Grace: ") + seconds + QLatin1Char('s'),
                               QStringLiteral("Çıkış Gecikmesi: ") + seconds + QStringLiteral(" sn"));
    }
    state.offersUnsnooze = hasSnoozeEntry;
    return state;
}

}  // namespace tavigo
