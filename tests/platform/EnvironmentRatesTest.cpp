#include <gtest/gtest.h>

#include <QTimeZone>

#include "platform/environment/CpuTickReader.h"
#include "platform/environment/EnvironmentRates.h"

namespace tavigo {
namespace {

TEST(CpuLoadPercent, CountsBackwardsCountersAsZero) {
    const CpuTickTotals previous{1000, 500, 8000, 100};
    EXPECT_EQ(cpuLoadPercent(previous, previous), 0.0);
    EXPECT_DOUBLE_EQ(cpuLoadPercent(previous, {1100, 550, 8150, 100}), 50.0);
    // user went backwards (a counter reset): only system and idle count.
    EXPECT_DOUBLE_EQ(cpuLoadPercent(previous, {10, 600, 8300, 100}), 25.0);
    EXPECT_EQ(cpuLoadPercent(previous, {0, 0, 0, 0}), 0.0);
}

TEST(NetworkThroughputKBps, NeedsMoreThanAQuarterSecondAndGrowingCounters) {
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());
    const NetworkByteSample previous{10'000, start};
    EXPECT_DOUBLE_EQ(networkThroughputKBps(previous, {10'000 + 2048, start.addSecs(2)}), 1.0);
    EXPECT_EQ(networkThroughputKBps(previous, {20'000, start.addMSecs(250)}), 0.0);
    EXPECT_GT(networkThroughputKBps(previous, {20'000, start.addMSecs(251)}), 0.0);
    EXPECT_EQ(networkThroughputKBps(previous, {9'999, start.addSecs(2)}), 0.0);
    EXPECT_EQ(networkThroughputKBps(previous, {20'000, start.addSecs(-2)}), 0.0);
}

TEST(ParseCpuTickTotals, FoldsTheKernelFieldsIntoFourTotals) {
    // user nice system idle iowait irq softirq steal guest guest_nice
    EXPECT_EQ(parseCpuTickTotals("cpu  10 2 30 400 5 6 7 8 9 10\ncpu0 1 1 1 1\n"),
              (CpuTickTotals{10, 51, 405, 2}));
    EXPECT_EQ(parseCpuTickTotals("cpu  10 2 30 400\n"), (CpuTickTotals{10, 30, 400, 2})) << "old kernels";
    EXPECT_EQ(parseCpuTickTotals("cpu0 10 2 30 400\n"), std::nullopt);
    EXPECT_EQ(parseCpuTickTotals("cpu  ten 2 30 400\n"), std::nullopt);
    EXPECT_EQ(parseCpuTickTotals(""), std::nullopt);
}

}  // namespace
}  // namespace tavigo
