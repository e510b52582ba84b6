#pragma once

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "controller/WakeStudioViewModel.h"
#include "ui/triggers/TriggerRuleEditorSheet.h"
#include "ui/triggers/WakeTriggersUIState.h"

namespace tavigo {

class QuorSwitch;
class TriggerRuleCard;

// The studio's Triggers tab: automation on or off and "New Trigger", the one-click recipes, and the
// rules in stored order, each with its status, conditions and actions. Creating and editing a rule
// happens in `TriggerRuleEditorSheet`, opened over the window.
class WakeTriggersView : public QWidget {
    Q_OBJECT

  public:
    explicit WakeTriggersView(WakeStudioViewModel& viewModel, QWidget* parent = nullptr);

    [[nodiscard]] const WakeTriggersUIState& uiState() const { return uiState_; }
    // The open editor sheet, or none.
    [[nodiscard]] TriggerRuleEditorSheet* editorSheet() const { return sheet_; }
    // The rule cards, in the order of the rules.
    [[nodiscard]] const std::vector<TriggerRuleCard*>& ruleCards() const { return cards_; }

  private:
    [[nodiscard]] QString text(const QString& en, const QString& tr) const;
    void build();
    [[nodiscard]] QWidget* buildHeaderCard();
    [[nodiscard]] QWidget* buildRecipesCard();
    [[nodiscard]] QWidget* buildEmptyState() const;
    [[nodiscard]] TriggerRuleCard* buildRuleCard(const WakeTriggerRule& rule);
    void showRules();
    void showStatuses();
    void showAutomationSwitch();
    void setAutomationEnabled(bool enabled);
    void openEditor(WakeTriggersUIState state);

    WakeStudioViewModel& viewModel_;
    QColor accent_;
    WakeTriggersUIState uiState_;
    QPointer<TriggerRuleEditorSheet> sheet_;

    QVBoxLayout* column_{};
    QVBoxLayout* rules_{};
    QuorSwitch* automationSwitch_{};
    std::vector<TriggerRuleCard*> cards_;
};

}  // namespace tavigo
