#include <benchmark/benchmark.h>

#include <QFile>

#include "kit/lzfse/LzfseDecoder.h"

namespace {

QByteArray readVector(const char* name) {
    QFile file(QStringLiteral(TAVIGO_TEST_FIXTURES "/lzfse/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decodes one vector repeatedly; throughput is counted in decoded bytes.
void decodeVector(benchmark::State& state, const char* name) {
    const QByteArray compressed = readVector(name);
    qsizetype decodedSize = 0;
    for (auto _ : state) {
        auto decoded = tavigo::decodeLzfse(compressed);
        if (!decoded) {
            state.SkipWithError("the vector did not decode");
            return;
        }
        decodedSize = decoded->size();
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * decodedSize);
}

}  // namespace

// The largest vector: three LZFSE blocks, 280,588 bytes.
BENCHMARK_CAPTURE(decodeVector, multiblock, "multiblock.lzfse");
BENCHMARK_CAPTURE(decodeVector, catalog_large, "catalog-large.lzfse");
BENCHMARK_CAPTURE(decodeVector, repeat_17, "repeat-17.lzfse");
BENCHMARK_CAPTURE(decodeVector, lzvn_mixed, "lzvn-mixed.lzfse");
