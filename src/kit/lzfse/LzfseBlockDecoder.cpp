#include "kit/lzfse/LzfseBlockDecoder.h"

#include <array>
#include <optional>
#include <vector>

#include "kit/lzfse/BackwardBitReader.h"
#include "kit/lzfse/FseState.h"
#include "kit/lzfse/FseValueTable.h"

namespace tavigo {

namespace {

// The encoder closes a block before either buffer overflows; larger counts are hostile.
constexpr quint32 kMaxLiteralCount = 40000;
constexpr quint32 kMaxMatchCount = 10000;
constexpr quint32 kMaxMatchLength = 2359;
constexpr quint32 kLiteralStateCount = 1024;
constexpr quint32 kLengthStateCount = 64;
constexpr quint32 kDistanceStateCount = 256;

LzfseError blockError(const char* what) {
    return LzfseError{QStringLiteral("LZFSE block: %1").arg(QLatin1String(what))};
}

// Counts, states and frequency sums that no valid block has. Tables that the block does not use
// (literals when it has none, L/M/D when it has no matches) only need a sum within their size.
std::optional<LzfseError> findHeaderFault(const LzfseBlockHeader& header) {
    if (header.literalCount > kMaxLiteralCount || header.literalCount % 4 != 0) {
        return blockError("literal count is not a multiple of 4 up to 40000");
    }
    if (header.matchCount > kMaxMatchCount) {
        return blockError("more than 10000 matches");
    }
    if (header.rawByteCount > header.literalCount + quint64{header.matchCount} * kMaxMatchLength) {
        return blockError("declared size exceeds what its literals and matches can produce");
    }
    for (const quint16 state : header.literalStates) {
        if (state >= kLiteralStateCount) {
            return blockError("literal state out of range");
        }
    }
    if (header.literalLengthState >= kLengthStateCount || header.matchLengthState >= kLengthStateCount ||
        header.distanceState >= kDistanceStateCount) {
        return blockError("L, M or D state out of range");
    }
    const auto sumFits = [](std::span<const quint16> frequencies, quint32 stateCount) {
        return fseFrequencySum(frequencies) <= stateCount;
    };
    if (!sumFits(header.literalFrequencies, kLiteralStateCount) ||
        !sumFits(header.literalLengthFrequencies, kLengthStateCount) ||
        !sumFits(header.matchLengthFrequencies, kLengthStateCount) ||
        !sumFits(header.distanceFrequencies, kDistanceStateCount)) {
        return blockError("frequencies exceed their table size");
    }
    return std::nullopt;
}

// Decodes all literals into `literals`: literal i uses state i mod 4, all four share the stream.
std::optional<LzfseError> decodeLiterals(const LzfseBlockHeader& header, QByteArrayView payload,
                                         std::span<quint8> literals) {
    auto reader = BackwardBitReader::open(payload, header.literalBitAdjust);
    if (!reader) {
        return blockError("literal payload padding is invalid");
    }
    if (header.literalCount == 0) {
        return std::nullopt;
    }
    std::array<FseState, kLiteralStateCount> table;
    if (!buildFseStates(header.literalFrequencies, table)) {
        return blockError("literal frequencies do not sum to 1024");
    }
    std::array<quint32, 4> states{header.literalStates[0], header.literalStates[1], header.literalStates[2],
                                  header.literalStates[3]};
    for (quint32 at = 0; at < header.literalCount; at += 4) {
        for (int lane = 0; lane < 4; ++lane) {
            const FseState& state = table[states[lane]];
            literals[at + lane] = state.symbol;
            quint32 bits = 0;
            if (!reader->read(state.bitCount, bits)) {
                return blockError("literal payload is too short");
            }
            states[lane] = state.nextStateBase + bits;
        }
    }
    return std::nullopt;
}

// One value stream of the triples: its table and current state.
template <std::size_t StateCount>
struct ValueDecoder {
    std::array<FseValueEntry, StateCount> table;
    quint32 state;

    [[nodiscard]] bool next(BackwardBitReader& reader, quint32& value) {
        const FseValueEntry& entry = table[state];
        quint32 bits = 0;
        if (!reader.read(entry.totalBits, bits)) {
            return false;
        }
        state = entry.nextStateBase + (bits >> entry.extraBits);
        value = entry.valueBase + (bits & ((quint32{1} << entry.extraBits) - 1));
        return true;
    }
};

// The three value decoders of a block's triples.
struct TripleDecoders {
    ValueDecoder<kLengthStateCount> literalLength;
    ValueDecoder<kLengthStateCount> matchLength;
    ValueDecoder<kDistanceStateCount> distance;
};

bool buildTripleDecoders(const LzfseBlockHeader& header, TripleDecoders& decoders) {
    decoders.literalLength.state = header.literalLengthState;
    decoders.matchLength.state = header.matchLengthState;
    decoders.distance.state = header.distanceState;
    return buildFseValueTable(LzfseValueKind::LiteralLength, header.literalLengthFrequencies,
                              decoders.literalLength.table) &&
           buildFseValueTable(LzfseValueKind::MatchLength, header.matchLengthFrequencies,
                              decoders.matchLength.table) &&
           buildFseValueTable(LzfseValueKind::Distance, header.distanceFrequencies, decoders.distance.table);
}

// Decodes each L, M, D triple and carries it out at once: L literals, then M bytes from the current
// distance. D = 0 repeats the previous distance, which does not exist at the start of a block.
std::optional<LzfseError> decodeTriples(const LzfseBlockHeader& header, QByteArrayView payload,
                                        std::span<const quint8> literals, LzOutputBuffer& output) {
    auto reader = BackwardBitReader::open(payload, header.lmdBitAdjust);
    if (!reader) {
        return blockError("L/M/D payload padding is invalid");
    }
    if (header.matchCount == 0) {
        return std::nullopt;
    }
    TripleDecoders decoders;
    if (!buildTripleDecoders(header, decoders)) {
        return blockError("L, M or D frequencies do not fill their table");
    }
    const quint8* nextLiteral = literals.data();
    const quint8* const literalsEnd = nextLiteral + header.literalCount;
    quint32 distance = 0;
    for (quint32 triple = 0; triple < header.matchCount; ++triple) {
        quint32 literalLength = 0;
        quint32 matchLength = 0;
        quint32 codedDistance = 0;
        if (!decoders.literalLength.next(*reader, literalLength) ||
            !decoders.matchLength.next(*reader, matchLength) ||
            !decoders.distance.next(*reader, codedDistance)) {
            return blockError("L/M/D payload is too short");
        }
        if (literalLength > quint32(literalsEnd - nextLiteral) ||
            !output.appendPaddedBytes(nextLiteral, literalLength)) {
            return blockError("literal run beyond the literals or the block");
        }
        nextLiteral += literalLength;
        distance = codedDistance != 0 ? codedDistance : distance;
        if (!output.copyMatch(distance, matchLength)) {
            return blockError("match distance or length out of bounds");
        }
    }
    return std::nullopt;
}

}  // namespace

Result<qsizetype, LzfseError> decodeLzfseBlock(const LzfseBlockHeader& header, QByteArrayView block,
                                               LzOutputBuffer& output) {
    const qint64 blockSize = qint64{header.headerSize} + header.literalPayloadSize + header.lmdPayloadSize;
    if (blockSize > block.size()) {
        return fail(blockError("payload is truncated"));
    }
    if (auto fault = findHeaderFault(header)) {
        return fail(*fault);
    }
    // Padded so literal runs can be copied in whole chunks.
    std::vector<quint8> literals(header.literalCount + LzOutputBuffer::kChunk);
    if (auto fault =
            decodeLiterals(header, block.sliced(header.headerSize, header.literalPayloadSize), literals)) {
        return fail(*fault);
    }
    if (!output.beginBlock(header.rawByteCount)) {
        return fail(blockError("output would exceed the size limit"));
    }
    const QByteArrayView lmdPayload =
        block.sliced(qsizetype{header.headerSize} + header.literalPayloadSize, header.lmdPayloadSize);
    if (auto fault = decodeTriples(header, lmdPayload, literals, output)) {
        return fail(*fault);
    }
    if (!output.blockComplete()) {
        return fail(blockError("output size differs from the declared size"));
    }
    return qsizetype(blockSize);
}

}  // namespace tavigo
