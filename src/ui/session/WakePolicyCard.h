#pragma once

#include <QLabel>
#include <array>

#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorSwitch.h"
#include "ui/session/WakePolicyCardUIState.h"

namespace tavigo {

// The sleep-prevention policy card: a switch per policy field and, on machines with a battery, the
// closed-display row. Flipping a switch asks the controller; the switches then show what it holds.
class WakePolicyCard : public QuorGlassCard {
    Q_OBJECT

  public:
    static constexpr int width = 390;

    explicit WakePolicyCard(WakeStudioViewModel& vm, QWidget* parent = nullptr);

    void show(const WakePolicyCardUIState& state);

    [[nodiscard]] QuorSwitch* policySwitch(std::size_t index) const { return switches_.at(index).toggle; }
    // The divider and the closed-display row, hidden on machines without a battery.
    [[nodiscard]] QWidget* closedDisplayRow() const { return closedDisplaySection_; }
    [[nodiscard]] QuorSwitch* closedDisplaySwitch() const { return closedDisplay_.toggle; }
    [[nodiscard]] QLabel* closedDisplaySubtitle() const { return closedDisplay_.subtitle; }

  private:
    // A title over a subtitle beside a switch.
    struct Row {
        QWidget* row{};
        QLabel* title{};
        QLabel* subtitle{};
        QuorSwitch* toggle{};
    };

    [[nodiscard]] Row buildRow() const;
    static void showRow(const Row& row, const QString& title, const QString& subtitle, bool isOn);
    void showController();

    WakeStudioViewModel& vm_;
    QLabel* title_;
    std::array<Row, 4> switches_;
    Row closedDisplay_;
    QWidget* closedDisplaySection_{};
};

}  // namespace tavigo
