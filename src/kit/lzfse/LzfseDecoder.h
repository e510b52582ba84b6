#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "core/Result.h"
#include "kit/lzfse/LzfseError.h"

namespace tavigo {

// The most a stream may decode to. The format states no total size, so output grows block by block;
// each block's declared size is first checked against the most its own payload could produce (a raw
// block its byte count, an LZVN block 136 bytes per payload byte, an LZFSE block its literals plus
// 2,359 bytes per match) and only then allocated, and the running total may not pass this limit. A
// tiny hostile stream can thus demand no more than a small multiple of its own size, and no stream
// more than this. Catalogs decode to well under a megabyte.
inline constexpr qsizetype kLzfseDecodedSizeLimit = qsizetype{64} * 1024 * 1024;

// Decodes a whole LZFSE stream (raw, LZVN, LZFSE v1 and v2 blocks up to the end-of-stream marker;
// bytes after the marker are ignored). Malformed or truncated input is refused, never partly
// returned as success.
Result<QByteArray, LzfseError> decodeLzfse(QByteArrayView compressed);

}  // namespace tavigo
