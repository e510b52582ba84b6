// The URL command parser on URLs from a few bytes to several megabytes. Each family reports its
// fitted complexity; all should be linear (O(N)).
#include "core/url/WakeURLCommand.h"

#include <benchmark/benchmark.h>

namespace {

using tavigo::WakeURLCommand;

void parse(benchmark::State& state, const QString& url) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(WakeURLCommand::parse(url));
    }
    state.SetComplexityN(url.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * url.size() * 2);
}

void typical(benchmark::State& state) {
    parse(state, QStringLiteral("tavigo://start?minutes=45&display=no"));
}

// Millions of short items before the one that counts: every lookup walks them all.
void manyItems(benchmark::State& state) {
    parse(state, "tavigo://start?" + QStringLiteral("x=1&").repeated(state.range(0) / 4) + "minutes=45");
}

void emptyItems(benchmark::State& state) {
    parse(state, "tavigo://start?" + QString(state.range(0), u'&') + "m=2");
}

void encodedNames(benchmark::State& state) {
    parse(state, "tavigo://start?" + QStringLiteral("%6D%69=1&").repeated(state.range(0) / 9) + "m=2");
}

// One value of millions of leading zeros.
void longValue(benchmark::State& state) {
    parse(state, "tavigo://extend?m=" + QString(state.range(0), u'0') + "45");
}

void longHost(benchmark::State& state) {
    parse(state, "tavigo://" + QString(state.range(0), u' ') + "stop");
}

// Quarter of a megabyte to four megabytes of URL text.
void megabyteSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(4)->Range(1 << 18, 1 << 22)->Complexity()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(typical);
BENCHMARK(manyItems)->Apply(megabyteSizes);
BENCHMARK(emptyItems)->Apply(megabyteSizes);
BENCHMARK(encodedNames)->Apply(megabyteSizes);
BENCHMARK(longValue)->Apply(megabyteSizes);
BENCHMARK(longHost)->Apply(megabyteSizes);
