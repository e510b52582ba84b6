#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/history/WakeHistorySummaryUIState.h"

namespace tavigo {

// The daily bar chart: one column per day of equal width, each a rounded bar standing on a common
// base line with the day of the month under it; resting the pointer on a column shows its total.
class WakeHistoryChart : public QWidget {
    Q_OBJECT

  public:
    explicit WakeHistoryChart(QWidget* parent = nullptr);

    void setBars(std::vector<WakeHistoryBarUIState> bars);
    [[nodiscard]] const std::vector<WakeHistoryBarUIState>& bars() const { return bars_; }

    // The column under `position`, if any.
    [[nodiscard]] std::optional<std::size_t> columnAt(const QPoint& position) const;
    // Where a column's bar is drawn.
    [[nodiscard]] QRectF barRect(std::size_t column) const;

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    [[nodiscard]] double columnWidth() const;

    std::vector<WakeHistoryBarUIState> bars_;
};

}  // namespace tavigo
