#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <array>

#include "core/Result.h"
#include "kit/lzfse/LzfseError.h"

namespace tavigo {

// The header of an LZFSE-coded block, from either of its two layouts: "bvx1" stores every field
// plainly, "bvx2" packs them into three words and prefix-codes the frequency tables.
struct LzfseBlockHeader {
    quint32 headerSize{};
    quint32 rawByteCount{};
    quint32 literalCount{};
    quint32 matchCount{};
    quint32 literalPayloadSize{};
    quint32 lmdPayloadSize{};
    // How many high bits of each payload's last byte are padding, negated: in [-7, 0].
    int literalBitAdjust{};
    int lmdBitAdjust{};
    std::array<quint16, 4> literalStates{};
    quint16 literalLengthState{};
    quint16 matchLengthState{};
    quint16 distanceState{};
    std::array<quint16, 20> literalLengthFrequencies{};
    std::array<quint16, 20> matchLengthFrequencies{};
    std::array<quint16, 64> distanceFrequencies{};
    std::array<quint16, 256> literalFrequencies{};

    bool operator==(const LzfseBlockHeader&) const = default;
};

// Parses a "bvx1" header; `block` starts at the magic and runs to the end of the input.
[[nodiscard]] Result<LzfseBlockHeader, LzfseError> parseLzfseV1Header(QByteArrayView block);

// Parses a "bvx2" header; `block` starts at the magic and runs to the end of the input.
[[nodiscard]] Result<LzfseBlockHeader, LzfseError> parseLzfseV2Header(QByteArrayView block);

}  // namespace tavigo
