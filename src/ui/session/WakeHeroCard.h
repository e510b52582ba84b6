#pragma once

#include <QHBoxLayout>
#include <QLabel>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassCard.h"
#include "ui/session/WakeHeroCardUIState.h"
#include "ui/session/WakeStatusRing.h"

namespace tavigo {

// The Session tab's first card: the status ring, whether and how the machine is kept awake, the
// assertion badges, the main and secondary buttons and the quick presets. Its buttons call the
// controller; the card changes only through `show` and `showClock`.
class WrappingFlowLayout;

class WakeHeroCard : public QuorGlassCard {
    Q_OBJECT

  public:
    explicit WakeHeroCard(WakeStudioViewModel& vm, QWidget* parent = nullptr);

    void show(const WakeHeroCardUIState& state);
    void showClock(const WakeHeroClockUIState& clock);

    [[nodiscard]] WakeStatusRing* ring() const { return ring_; }
    [[nodiscard]] QLabel* headlineLabel() const { return headline_; }
    [[nodiscard]] QuorButton* mainButton() const { return mainButton_; }
    // The buttons after the main one and the preset buttons, as shown now.
    [[nodiscard]] std::vector<QuorButton*> secondaryButtons() const;
    [[nodiscard]] std::vector<QuorButton*> presetButtons() const;

  private:
    QLayout* buildStatusRow();
    QLayout* buildActionRow();
    QLayout* buildQuickStartRow();
    void showStatus(const WakeHeroCardUIState& state);
    void showSecondaryButtons(const std::vector<WakeHeroButtonUIState>& buttons);
    void showPresets(const std::vector<WakeHeroButtonUIState>& presets);
    void showBadges(const std::vector<WakeAssertionBadgeUIState>& badges);
    void pressSecondary(const WakeHeroButtonUIState& button);

    WakeStudioViewModel& vm_;
    std::optional<WakeHeroCardUIState> shown_;
    WakeStatusRing* ring_;
    QLabel* statusDot_{};
    QLabel* statusLine_{};
    QLabel* statusBadge_{};
    QLabel* headline_;
    QLabel* subtitle_;
    QHBoxLayout* badges_;
    QuorButton* mainButton_{};
    QHBoxLayout* secondary_{};
    QLabel* quickStartTitle_{};
    WrappingFlowLayout* presets_{};
};

}  // namespace tavigo
