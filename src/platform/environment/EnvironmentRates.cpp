#include "platform/environment/EnvironmentRates.h"

#include <algorithm>

namespace tavigo {

namespace {

constexpr double kShortestNetworkIntervalSeconds = 0.25;

quint64 forwardDelta(quint64 previous, quint64 current) {
    return current >= previous ? current - previous : 0;
}

}  // namespace

double cpuLoadPercent(const CpuTickTotals& previous, const CpuTickTotals& current) {
    const quint64 busy = forwardDelta(previous.user, current.user) +
                         forwardDelta(previous.system, current.system) +
                         forwardDelta(previous.nice, current.nice);
    const quint64 all = busy + forwardDelta(previous.idle, current.idle);
    if (all == 0) {
        return 0.0;
    }
    return std::clamp(double(busy) / double(all) * 100.0, 0.0, 100.0);
}

double networkThroughputKBps(const NetworkByteSample& previous, const NetworkByteSample& current) {
    const double elapsed = double(previous.takenAt.msecsTo(current.takenAt)) / 1000.0;
    if (elapsed <= kShortestNetworkIntervalSeconds || current.totalBytes < previous.totalBytes) {
        return 0.0;
    }
    return double(current.totalBytes - previous.totalBytes) / elapsed / 1024.0;
}

}  // namespace tavigo
