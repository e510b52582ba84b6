#include "kit/lzfse/LzfseDecoder.h"

#include <QtEndian>

#include "kit/lzfse/LzOutputBuffer.h"
#include "kit/lzfse/LzfseBlockDecoder.h"
#include "kit/lzfse/LzfseBlockHeader.h"
#include "kit/lzfse/LzvnBlockDecoder.h"

namespace tavigo {

namespace {

// Block magics as little-endian words: "bvx$", "bvx-", "bvxn", "bvx1", "bvx2".
constexpr quint32 kEndOfStreamMagic = 0x24787662;
constexpr quint32 kRawMagic = 0x2D787662;
constexpr quint32 kLzvnMagic = 0x6E787662;
constexpr quint32 kLzfseV1Magic = 0x31787662;
constexpr quint32 kLzfseV2Magic = 0x32787662;
constexpr qsizetype kMagicSize = 4;
constexpr qsizetype kRawHeaderSize = 8;

Result<qsizetype, LzfseError> decodeRawBlock(QByteArrayView block, LzOutputBuffer& output) {
    if (block.size() < kRawHeaderSize) {
        return fail(LzfseError{QStringLiteral("Raw block: header is truncated")});
    }
    const auto size = qFromLittleEndian<quint32>(block.data() + kMagicSize);
    if (size > block.size() - kRawHeaderSize) {
        return fail(LzfseError{QStringLiteral("Raw block: bytes are truncated")});
    }
    if (!output.beginBlock(size) || !output.appendBytes(block.data() + kRawHeaderSize, size)) {
        return fail(LzfseError{QStringLiteral("Raw block: output would exceed the size limit")});
    }
    return kRawHeaderSize + qsizetype{size};
}

Result<qsizetype, LzfseError> decodeIfParsed(const Result<LzfseBlockHeader, LzfseError>& header,
                                             QByteArrayView block, LzOutputBuffer& output) {
    if (!header) {
        return fail(header.error());
    }
    return decodeLzfseBlock(*header, block, output);
}

// Decodes the block at the start of `block` (which runs to the end of the input) and gives its size.
Result<qsizetype, LzfseError> decodeBlock(quint32 magic, QByteArrayView block, LzOutputBuffer& output) {
    switch (magic) {
        case kRawMagic:
            return decodeRawBlock(block, output);
        case kLzvnMagic:
            return decodeLzvnBlock(block, output);
        case kLzfseV1Magic:
            return decodeIfParsed(parseLzfseV1Header(block), block, output);
        case kLzfseV2Magic:
            return decodeIfParsed(parseLzfseV2Header(block), block, output);
        default:
            return fail(
                LzfseError{QStringLiteral("Unknown block magic 0x%1").arg(magic, 8, 16, QLatin1Char('0'))});
    }
}

}  // namespace

Result<QByteArray, LzfseError> decodeLzfse(QByteArrayView compressed) {
    LzOutputBuffer output(kLzfseDecodedSizeLimit);
    qsizetype at = 0;
    while (compressed.size() - at >= kMagicSize) {
        const QByteArrayView block = compressed.sliced(at);
        const auto magic = qFromLittleEndian<quint32>(block.data());
        if (magic == kEndOfStreamMagic) {
            return output.take();
        }
        const auto blockSize = decodeBlock(magic, block, output);
        if (!blockSize) {
            return fail(blockSize.error());
        }
        at += *blockSize;
    }
    return fail(LzfseError{QStringLiteral("Stream ends before its end-of-stream marker")});
}

}  // namespace tavigo
