#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace tavigo {

// The machine-wide CPU time counters, in clock ticks since boot. "system" includes interrupt and
// stolen time, "idle" includes time waiting for I/O.
struct CpuTickTotals {
    quint64 user{};
    quint64 system{};
    quint64 idle{};
    quint64 nice{};

    bool operator==(const CpuTickTotals&) const = default;
};

// Bytes received plus sent on the active interfaces, and when they were counted.
struct NetworkByteSample {
    quint64 totalBytes{};
    QDateTime takenAt;

    bool operator==(const NetworkByteSample&) const = default;
};

// The busy share of the CPU time between two samples, 0 to 100; a counter that went backwards counts
// 0, and no elapsed ticks give 0.
double cpuLoadPercent(const CpuTickTotals& previous, const CpuTickTotals& current);

// KiB per second between two samples; 0 when they are 0.25 s apart or less, or when the total went
// down (a counter reset).
double networkThroughputKBps(const NetworkByteSample& previous, const NetworkByteSample& current);

}  // namespace tavigo
