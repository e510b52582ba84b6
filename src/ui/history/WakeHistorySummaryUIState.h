#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "core/report/WakeStatisticsSummary.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// One figure of the summary row.
struct WakeHistorySummaryCardUIState {
    QString title;
    QString symbol;
    QString value;

    bool operator==(const WakeHistorySummaryCardUIState&) const = default;
};

// One day's column of the chart.
struct WakeHistoryBarUIState {
    // The day of the month, "01" to "31".
    QString dayLabel;
    double height{};
    // The bar's gradient from top to bottom.
    QColor fillTop;
    QColor fillBottom;
    // The day's total, shown when the pointer rests on the column.
    QString toolTip;

    bool operator==(const WakeHistoryBarUIState&) const = default;
};

// The parts of the history screen that follow the clock: the summary figures and the daily chart.
// A running session counts in them up to the moment shown.
struct WakeHistorySummaryUIState {
    // Today, the last seven days, the session count and the longest session, in that order.
    std::vector<WakeHistorySummaryCardUIState> cards;
    QString chartTitle;
    // "All-time: " and the total of every session.
    QString allTimeText;
    // Oldest day first, today last.
    std::vector<WakeHistoryBarUIState> bars;

    bool operator==(const WakeHistorySummaryUIState&) const = default;
};

WakeHistorySummaryUIState makeWakeHistorySummaryUIState(const WakeStatisticsSummary& statistics,
                                                        QuorLanguage language);

}  // namespace tavigo
