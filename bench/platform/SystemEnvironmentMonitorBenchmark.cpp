#include <benchmark/benchmark.h>

#include <QTimeZone>

#include "platform/environment/SystemEnvironmentMonitor.h"

namespace {

using tavigo::EnvironmentSampleScope;
using tavigo::SystemEnvironmentMonitor;
using tavigo::SystemEnvironmentRoots;

// The laptop fixture machine, with no bus, no X display and no sound server: what is measured is the
// reading of sysfs and procfs, not D-Bus round trips.
SystemEnvironmentRoots fixtureRoots() {
    const QString machine = QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-on-battery");
    SystemEnvironmentRoots roots;
    roots.sysfsRoot = machine + QStringLiteral("/sys");
    roots.procfsRoot = machine + QStringLiteral("/proc");
    roots.pulseServer = QStringLiteral("unix:/nonexistent/tavigo-bench/pulse/native");
    roots.applicationFolders = {QStringLiteral(TAVIGO_TEST_FIXTURES "/applications")};
    return roots;
}

void sampleWithScope(benchmark::State& state, EnvironmentSampleScope scope) {
    SystemEnvironmentMonitor monitor(fixtureRoots());
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());
    const auto previous =
        std::make_optional(monitor.sample(now, EnvironmentSampleScope::all(), std::nullopt));
    for (auto _ : state) {
        now = now.addSecs(1);
        benchmark::DoNotOptimize(monitor.sample(now, scope, previous));
    }
}

void BM_SampleFullScope(benchmark::State& state) {
    sampleWithScope(state, EnvironmentSampleScope::all());
}
void BM_SampleEmptyScope(benchmark::State& state) {
    sampleWithScope(state, EnvironmentSampleScope::none());
}
// One scope member at a time, by its bit (0 = power and thermal ... 8 = idle), to see where the time goes.
void BM_SampleOneMember(benchmark::State& state) {
    sampleWithScope(state, EnvironmentSampleScope{1U << state.range(0)});
}

}  // namespace

BENCHMARK(BM_SampleFullScope)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleEmptyScope)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleOneMember)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
