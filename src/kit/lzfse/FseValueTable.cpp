#include "kit/lzfse/FseValueTable.h"

#include <array>

#include "kit/lzfse/FseState.h"

namespace tavigo {

namespace {

// How a value stream's symbols map to values: symbol s stands for baseValue[s] plus extraBits[s]
// raw bits.
struct ValueCoding {
    std::span<const quint8> extraBits;
    std::span<const quint32> baseValues;
};

constexpr std::array<quint8, 20> kLiteralLengthExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                         0, 0, 0, 0, 0, 0, 2, 3, 5, 8};
constexpr std::array<quint32, 20> kLiteralLengthBases{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                      10, 11, 12, 13, 14, 15, 16, 20, 28, 60};
constexpr std::array<quint8, 20> kMatchLengthExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 3, 5, 8, 11};
constexpr std::array<quint32, 20> kMatchLengthBases{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                    10, 11, 12, 13, 14, 15, 16, 24, 56, 312};

// Distances: symbol s carries s / 4 extra bits, and each base follows the range of the one before.
constexpr std::array<quint8, 64> kDistanceExtraBits = [] {
    std::array<quint8, 64> bits{};
    for (std::size_t symbol = 0; symbol < bits.size(); ++symbol) {
        bits[symbol] = quint8(symbol / 4);
    }
    return bits;
}();
constexpr std::array<quint32, 64> kDistanceBases = [] {
    std::array<quint32, 64> bases{};
    for (std::size_t symbol = 1; symbol < bases.size(); ++symbol) {
        bases[symbol] = bases[symbol - 1] + (quint32{1} << kDistanceExtraBits[symbol - 1]);
    }
    return bases;
}();
static_assert(kDistanceBases[63] == 229372);

ValueCoding codingOf(LzfseValueKind kind) {
    switch (kind) {
        case LzfseValueKind::LiteralLength:
            return {kLiteralLengthExtraBits, kLiteralLengthBases};
        case LzfseValueKind::MatchLength:
            return {kMatchLengthExtraBits, kMatchLengthBases};
        case LzfseValueKind::Distance:
            break;
    }
    return {kDistanceExtraBits, kDistanceBases};
}

}  // namespace

bool buildFseValueTable(LzfseValueKind kind, std::span<const quint16> frequencies,
                        std::span<FseValueEntry> entries) {
    const ValueCoding coding = codingOf(kind);
    std::array<FseState, 256> states{};
    if (frequencies.size() != coding.extraBits.size() || entries.size() > states.size() ||
        !buildFseStates(frequencies, std::span(states).first(entries.size()))) {
        return false;
    }
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const FseState& state = states[at];
        const quint8 extra = coding.extraBits[state.symbol];
        entries[at] = FseValueEntry{quint8(state.bitCount + extra), extra, state.nextStateBase,
                                    coding.baseValues[state.symbol]};
    }
    return true;
}

}  // namespace tavigo
