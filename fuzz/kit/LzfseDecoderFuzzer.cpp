#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kit/lzfse/LzfseDecoder.h"

// Any input must be refused or decoded within the size limit, with no out-of-bounds access.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto decoded = tavigo::decodeLzfse(QByteArrayView(data, qsizetype(size)));
    if (decoded && decoded->size() > tavigo::kLzfseDecodedSizeLimit) {
        std::abort();
    }
    return 0;
}
