#pragma once

#include <QtGlobal>
#include <span>

namespace tavigo {

// The three value streams of an LZFSE block's triples.
enum class LzfseValueKind { LiteralLength, MatchLength, Distance };

// One decoder state of a value stream: one read of `totalBits` bits gives the next state's bits
// (high part) and `extraBits` raw bits (low part) that are added to `valueBase`.
struct FseValueEntry {
    quint8 totalBits{};
    quint8 extraBits{};
    quint16 nextStateBase{};
    quint32 valueBase{};
    bool operator==(const FseValueEntry&) const = default;
};

// Builds the decoder of one value stream; false if the frequencies do not add up to entries.size().
[[nodiscard]] bool buildFseValueTable(LzfseValueKind kind, std::span<const quint16> frequencies,
                                      std::span<FseValueEntry> entries);

}  // namespace tavigo
