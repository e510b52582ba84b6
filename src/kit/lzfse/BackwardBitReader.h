#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <optional>

namespace tavigo {

// Reads an LZFSE payload as a bit string from its end towards its start. A cursor counts the bits
// still unread; each read takes the `count` bits just below it, the lowest of them becoming the
// value's least significant bit. Reads never touch a byte outside the payload.
class BackwardBitReader {
  public:
    // `bitAdjust` (in [-7, 0]) is how many high bits of the last byte are padding. Fails when that
    // leaves fewer than zero bits or a padding bit is set.
    static std::optional<BackwardBitReader> open(QByteArrayView payload, int bitAdjust);

    // Reads `count` bits (at most 32); false if fewer remain.
    [[nodiscard]] bool read(unsigned count, quint32& value) {
        if (count > cursor_) {
            return false;
        }
        cursor_ -= count;
        const quint64 word = wordAt(cursor_ >> 3) >> (cursor_ & 7);
        value = quint32(word & ((quint64{1} << count) - 1));
        return true;
    }

  private:
    BackwardBitReader(const uchar* data, qsizetype size, quint64 cursor)
        : data_(data), size_(size), cursor_(cursor) {}

    // Eight bytes from `index` on, little-endian; bytes past the payload read as zero.
    [[nodiscard]] quint64 wordAt(qsizetype index) const {
        if (index + 8 <= size_) {
            return qFromLittleEndian<quint64>(data_ + index);
        }
        quint64 word = 0;
        for (qsizetype at = size_ - 1; at >= index; --at) {
            word = (word << 8) | data_[at];
        }
        return word;
    }

    const uchar* data_;
    qsizetype size_;
    quint64 cursor_;
};

inline std::optional<BackwardBitReader> BackwardBitReader::open(QByteArrayView payload, int bitAdjust) {
    const auto* data = reinterpret_cast<const uchar*>(payload.data());
    if (bitAdjust < -7 || bitAdjust > 0) {
        return std::nullopt;
    }
    if (payload.isEmpty()) {
        if (bitAdjust != 0) {
            return std::nullopt;
        }
        return BackwardBitReader(data, 0, 0);
    }
    const unsigned paddingBits = unsigned(-bitAdjust);
    if ((data[payload.size() - 1] >> (8 - paddingBits)) != 0) {
        return std::nullopt;
    }
    return BackwardBitReader(data, payload.size(), quint64(payload.size()) * 8 - paddingBits);
}

}  // namespace tavigo
