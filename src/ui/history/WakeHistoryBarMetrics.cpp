#include "ui/history/WakeHistoryBarMetrics.h"

#include <algorithm>

namespace tavigo {

double historyChartScale(const std::vector<DailyWakeTotal>& buckets) {
    double busiest = 0;
    for (const DailyWakeTotal& bucket : buckets) {
        busiest = std::max(busiest, bucket.totalSeconds);
    }
    return std::max(busiest, WakeHistoryBarMetrics::minScaleSeconds);
}

double historyBarRatio(double totalSeconds, double scaleSeconds) {
    return std::max(totalSeconds / scaleSeconds, WakeHistoryBarMetrics::minRatio);
}

double historyBarHeight(double totalSeconds, double scaleSeconds) {
    return std::max(historyBarRatio(totalSeconds, scaleSeconds) * WakeHistoryBarMetrics::maxBarHeight,
                    WakeHistoryBarMetrics::minBarHeight);
}

}  // namespace tavigo
