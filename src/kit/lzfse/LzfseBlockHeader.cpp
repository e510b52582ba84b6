#include "kit/lzfse/LzfseBlockHeader.h"

#include <QtEndian>
#include <algorithm>
#include <optional>

namespace tavigo {

namespace {

constexpr qsizetype kV1HeaderSize = 772;
constexpr qsizetype kV2FixedSize = 32;
constexpr qsizetype kFrequencyCount = 20 + 20 + 64 + 256;

using Frequencies = std::array<quint16, kFrequencyCount>;

template <class T>
T readAt(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.data() + offset);
}

LzfseError headerError(const char* what) {
    return LzfseError{QStringLiteral("LZFSE block header: %1").arg(QLatin1String(what))};
}

// Splits the 360 frequencies into the header's four tables (L, M, D, literals, in that order).
void assignFrequencies(const Frequencies& all, LzfseBlockHeader& header) {
    auto next = all.begin();
    const auto take = [&next](auto& table) {
        std::copy_n(next, table.size(), table.begin());
        next += table.size();
    };
    take(header.literalLengthFrequencies);
    take(header.matchLengthFrequencies);
    take(header.distanceFrequencies);
    take(header.literalFrequencies);
}

struct FrequencyCode {
    int length;
    quint16 value;
};

// A frequency code's length is told by its lowest bits: 2, 3, 5, 8 or 14 bits.
FrequencyCode decodeFrequencyCode(quint32 bits) {
    if ((bits & 1) == 0) {
        return {2, quint16((bits >> 1) & 1)};
    }
    if ((bits & 3) == 1) {
        return {3, quint16(2 + ((bits >> 2) & 1))};
    }
    if ((bits & 7) == 3) {
        return {5, quint16(4 + ((bits >> 3) & 3))};
    }
    if ((bits & 15) == 7) {
        return {8, quint16(8 + ((bits >> 4) & 15))};
    }
    return {14, quint16(24 + ((bits >> 4) & 0x3ff))};
}

// Reads the prefix-coded frequencies, least significant bit first. The codes must fill the area to
// its last byte: a code running past it or a whole byte left over is a fault. An empty area means
// every frequency is zero.
std::optional<Frequencies> decodeFrequencyArea(QByteArrayView area) {
    Frequencies values{};
    if (area.isEmpty()) {
        return values;
    }
    quint32 pending = 0;
    int pendingBits = 0;
    qsizetype next = 0;
    for (quint16& value : values) {
        while (pendingBits <= 24 && next < area.size()) {
            pending |= quint32(quint8(area[next++])) << pendingBits;
            pendingBits += 8;
        }
        const FrequencyCode code = decodeFrequencyCode(pending);
        if (code.length > pendingBits) {
            return std::nullopt;
        }
        value = code.value;
        pending >>= code.length;
        pendingBits -= code.length;
    }
    if (next < area.size() || pendingBits >= 8) {
        return std::nullopt;
    }
    return values;
}

// `width` bits of `word` from bit `first` up.
quint32 field(quint64 word, int first, int width) {
    return quint32((word >> first) & ((quint64{1} << width) - 1));
}

}  // namespace

Result<LzfseBlockHeader, LzfseError> parseLzfseV1Header(QByteArrayView block) {
    if (block.size() < kV1HeaderSize) {
        return fail(headerError("bvx1 header is truncated"));
    }
    LzfseBlockHeader header;
    header.headerSize = kV1HeaderSize;
    header.rawByteCount = readAt<quint32>(block, 4);
    header.literalCount = readAt<quint32>(block, 12);
    header.matchCount = readAt<quint32>(block, 16);
    header.literalPayloadSize = readAt<quint32>(block, 20);
    header.lmdPayloadSize = readAt<quint32>(block, 24);
    const qint32 literalBits = readAt<qint32>(block, 28);
    const qint32 lmdBits = readAt<qint32>(block, 40);
    if (literalBits < -7 || literalBits > 0 || lmdBits < -7 || lmdBits > 0) {
        return fail(headerError("payload bit adjustment outside [-7, 0]"));
    }
    header.literalBitAdjust = literalBits;
    header.lmdBitAdjust = lmdBits;
    for (qsizetype lane = 0; lane < 4; ++lane) {
        header.literalStates[lane] = readAt<quint16>(block, 32 + 2 * lane);
    }
    header.literalLengthState = readAt<quint16>(block, 44);
    header.matchLengthState = readAt<quint16>(block, 46);
    header.distanceState = readAt<quint16>(block, 48);
    Frequencies frequencies{};
    for (qsizetype at = 0; at < kFrequencyCount; ++at) {
        frequencies[at] = readAt<quint16>(block, 50 + 2 * at);
    }
    assignFrequencies(frequencies, header);
    return header;
}

Result<LzfseBlockHeader, LzfseError> parseLzfseV2Header(QByteArrayView block) {
    if (block.size() < kV2FixedSize) {
        return fail(headerError("bvx2 header is truncated"));
    }
    const auto w0 = readAt<quint64>(block, 8);
    const auto w1 = readAt<quint64>(block, 16);
    const auto w2 = readAt<quint64>(block, 24);
    LzfseBlockHeader header;
    header.headerSize = field(w2, 0, 32);
    if (header.headerSize < kV2FixedSize) {
        return fail(headerError("bvx2 header size below 32"));
    }
    if (header.headerSize > block.size()) {
        return fail(headerError("bvx2 header is truncated"));
    }
    header.rawByteCount = readAt<quint32>(block, 4);
    header.literalCount = field(w0, 0, 20);
    header.literalPayloadSize = field(w0, 20, 20);
    header.matchCount = field(w0, 40, 20);
    header.literalBitAdjust = int(field(w0, 60, 3)) - 7;
    for (int lane = 0; lane < 4; ++lane) {
        header.literalStates[lane] = quint16(field(w1, 10 * lane, 10));
    }
    header.lmdPayloadSize = field(w1, 40, 20);
    header.lmdBitAdjust = int(field(w1, 60, 3)) - 7;
    header.literalLengthState = quint16(field(w2, 32, 10));
    header.matchLengthState = quint16(field(w2, 42, 10));
    header.distanceState = quint16(field(w2, 52, 10));
    const auto frequencies =
        decodeFrequencyArea(block.sliced(kV2FixedSize, header.headerSize - kV2FixedSize));
    if (!frequencies) {
        return fail(headerError("bvx2 frequency codes do not fill their area"));
    }
    assignFrequencies(*frequencies, header);
    return header;
}

}  // namespace tavigo
