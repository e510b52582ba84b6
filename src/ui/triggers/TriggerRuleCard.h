#pragma once

#include <QLabel>
#include <optional>

#include "kit/design/QuorGlassCard.h"
#include "ui/triggers/TriggerRuleCardUIState.h"

namespace tavigo {

class QuorSwitch;

// One rule of the triggers list: its name, status pill and priority, its enable switch with edit
// and delete, its logic, conditions, policy and grace, and "Unsnooze" while it has a snooze. It
// reports the user's actions; the screen carries them out.
class TriggerRuleCard : public QuorGlassCard {
    Q_OBJECT

  public:
    TriggerRuleCard(const TriggerRuleCardUIState& state, QuorLanguage language, const QColor& accent,
                    QWidget* parent = nullptr);

    // Shows the pill, or none.
    void setStatusPill(const std::optional<TriggerStatusPill>& pill);
    [[nodiscard]] std::optional<QString> statusText() const;

  signals:
    void enableToggled();
    void editRequested();
    void deleteRequested();
    void unsnoozeRequested();

  private:
    [[nodiscard]] QWidget* titleRow(const TriggerRuleCardUIState& state, const QColor& accent);
    [[nodiscard]] QWidget* policyRow(const TriggerRuleCardUIState& state, QuorLanguage language);

    QLabel* pill_{};
    std::optional<TriggerStatusPill> shownPill_;
};

}  // namespace tavigo
