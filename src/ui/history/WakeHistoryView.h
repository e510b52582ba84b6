#pragma once

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "controller/WakeStudioViewModel.h"
#include "ui/history/WakeHistoryClearDialog.h"
#include "ui/history/WakeHistoryLogUIState.h"
#include "ui/history/WakeHistorySummaryUIState.h"

namespace tavigo {

class QuorButton;
class WakeHistoryChart;

// The history tab: what the sessions added up to (four figures and the last fourteen days as a bar
// chart) and the log of finished sessions with export and clear. It keeps no state of its own: the
// figures follow the clock while a session runs, the log follows the history.
class WakeHistoryView : public QWidget {
    Q_OBJECT

  public:
    explicit WakeHistoryView(WakeStudioViewModel& viewModel, QWidget* parent = nullptr);

    [[nodiscard]] const WakeHistorySummaryUIState& summaryState() const { return summary_; }
    [[nodiscard]] const WakeHistoryLogUIState& logState() const { return log_; }
    [[nodiscard]] WakeHistoryChart* chart() const { return chart_; }
    // The open confirmation of "Clear", or none.
    [[nodiscard]] WakeHistoryClearDialog* clearDialog() const { return clearDialog_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The four cards with their symbols; `showSummary` keeps their texts.
    [[nodiscard]] QWidget* buildSummaryRow(const WakeHistorySummaryUIState& first);
    [[nodiscard]] QWidget* buildChartCard();
    [[nodiscard]] QWidget* buildLogCard();
    void showSummary();
    void showLog();
    void askToClear();

    WakeStudioViewModel& vm_;
    WakeHistorySummaryUIState summary_;
    WakeHistoryLogUIState log_;

    std::vector<QLabel*> cardTitles_;
    std::vector<QLabel*> cardValues_;
    QLabel* chartTitle_{};
    QLabel* allTime_{};
    WakeHistoryChart* chart_{};
    QLabel* logTitle_{};
    QuorButton* csvButton_{};
    QuorButton* jsonButton_{};
    QuorButton* clearButton_{};
    QVBoxLayout* rows_{};
    QPointer<WakeHistoryClearDialog> clearDialog_;
};

}  // namespace tavigo
