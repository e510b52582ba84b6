#pragma once

#include <QLabel>
#include <QWidget>
#include <vector>

#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorSymbolView.h"
#include "ui/session/WakeTelemetryChipUIState.h"

namespace tavigo {

// One reading of the machine on a small glass card.
class WakeTelemetryChip : public QuorGlassCard {
    Q_OBJECT

  public:
    explicit WakeTelemetryChip(QWidget* parent = nullptr);

    void show(const WakeTelemetryChipUIState& chip);
    [[nodiscard]] const WakeTelemetryChipUIState& shown() const { return shown_; }

  private:
    WakeTelemetryChipUIState shown_;
    QuorSymbolView* symbol_;
    QLabel* title_;
    QLabel* value_;
};

// The six chips in a row, 12 points apart.
class WakeTelemetryStrip : public QWidget {
    Q_OBJECT

  public:
    explicit WakeTelemetryStrip(QWidget* parent = nullptr);

    void show(const std::vector<WakeTelemetryChipUIState>& chips);
    [[nodiscard]] const std::vector<WakeTelemetryChip*>& chips() const { return chips_; }

  private:
    std::vector<WakeTelemetryChip*> chips_;
};

}  // namespace tavigo
