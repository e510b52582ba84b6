#pragma once

#include <QByteArrayView>

#include "core/Result.h"
#include "kit/lzfse/LzOutputBuffer.h"
#include "kit/lzfse/LzfseError.h"

namespace tavigo {

// Decodes one "bvxn" block; `block` starts at the magic and runs to the end of the input. Appends
// the block's output to `output` and gives the block's size in the input.
[[nodiscard]] Result<qsizetype, LzfseError> decodeLzvnBlock(QByteArrayView block, LzOutputBuffer& output);

}  // namespace tavigo
