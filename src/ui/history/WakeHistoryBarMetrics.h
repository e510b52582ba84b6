#pragma once

#include <vector>

#include "core/report/DailyWakeTotal.h"

namespace tavigo {

// The geometry of the daily chart's bars, in points. A bar's height is its day's share of the busiest
// day, so the busiest day always fills the chart; a day with little or no time still shows a stub.
struct WakeHistoryBarMetrics {
    // The whole chart area: the bars, a gap and the day labels under them.
    static constexpr double chartHeight = 132;
    // The tallest bar.
    static constexpr double maxBarHeight = 110;
    static constexpr double minBarHeight = 6;
    static constexpr double cornerRadius = 5;
    // Below this share of the scale a bar is drawn at the share instead.
    static constexpr double minRatio = 0.04;
    // The scale never drops below a minute, so a day of a few seconds does not fill the chart.
    static constexpr double minScaleSeconds = 60;
};

// The seconds a full-height bar stands for: the busiest day's total, at least a minute.
double historyChartScale(const std::vector<DailyWakeTotal>& buckets);

// A day's share of the scale, at least the floor.
double historyBarRatio(double totalSeconds, double scaleSeconds);

// A day's bar height in points.
double historyBarHeight(double totalSeconds, double scaleSeconds);

}  // namespace tavigo
