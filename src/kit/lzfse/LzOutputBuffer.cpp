#include "kit/lzfse/LzOutputBuffer.h"

namespace tavigo {

bool LzOutputBuffer::beginBlock(qsizetype size) {
    const qsizetype produced = this->size();
    if (size < 0 || size > limit_ - produced) {
        return false;
    }
    // QByteArray grows its capacity geometrically and leaves new bytes uninitialised.
    bytes_.resize(produced + size + kSlack);
    begin_ = bytes_.data();
    pos_ = begin_ + produced;
    blockEnd_ = pos_ + size;
    return true;
}

QByteArray LzOutputBuffer::take() {
    bytes_.resize(size());
    begin_ = pos_ = blockEnd_ = nullptr;
    return std::move(bytes_);
}

}  // namespace tavigo
