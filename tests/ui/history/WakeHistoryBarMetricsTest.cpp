#include <gtest/gtest.h>

#include "ui/history/WakeHistoryBarMetrics.h"

namespace tavigo {
namespace {

std::vector<DailyWakeTotal> days(std::initializer_list<double> totals) {
    std::vector<DailyWakeTotal> buckets;
    for (const double seconds : totals) {
        buckets.push_back(DailyWakeTotal{QStringLiteral("2026-03-01"), {}, seconds, 1});
    }
    return buckets;
}

TEST(WakeHistoryBarMetricsTest, ScaleIsTheBusiestDayButAtLeastAMinute) {
    EXPECT_EQ(historyChartScale({}), 60);
    EXPECT_EQ(historyChartScale(days({0, 0, 0})), 60);
    EXPECT_EQ(historyChartScale(days({12, 59})), 60);
    EXPECT_EQ(historyChartScale(days({30, 100, 1})), 100);
    EXPECT_EQ(historyChartScale(days({0, 7200, 0})), 7200);
}

struct BarCase {
    double seconds;
    double scale;
    double ratio;
    double height;
};

class WakeHistoryBarHeightTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(WakeHistoryBarHeightTest, HeightIsTheShareOfTheScaleWithAFloorAndAStub) {
    const BarCase& c = GetParam();
    EXPECT_DOUBLE_EQ(historyBarRatio(c.seconds, c.scale), c.ratio);
    EXPECT_DOUBLE_EQ(historyBarHeight(c.seconds, c.scale), c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, WakeHistoryBarHeightTest,
                         ::testing::Values(
                             // The busiest day fills the chart.
                             BarCase{7200, 7200, 1, 110},
                             // An empty day keeps a stub: the ratio floor alone would give 4.4 points.
                             BarCase{0, 7200, 0.04, 6}, BarCase{0, 60, 0.04, 6},
                             // 30 of 100 seconds is a plain share.
                             BarCase{30, 100, 0.3, 33},
                             // 1 of 100 seconds falls under the floor.
                             BarCase{1, 100, 0.04, 6},
                             // Just above the stub.
                             BarCase{6, 100, 0.06, 6.6}, BarCase{50, 100, 0.5, 55}));

}  // namespace
}  // namespace tavigo
