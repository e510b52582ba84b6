#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace tavigo {

// The output of one stream, grown block by block. A block first declares how many bytes it will
// produce; every copy is then checked against the end of that block and the start of the stream, so
// a hostile distance or length can neither read before the output nor write past the block. The
// buffer keeps kSlack spare bytes past the block so copies may move whole 16-byte chunks.
class LzOutputBuffer {
  public:
    static constexpr qsizetype kSlack = 32;
    static constexpr qsizetype kChunk = 16;

    explicit LzOutputBuffer(qsizetype limit) : limit_(limit) {}

    // Makes room for a block of `size` bytes; false when the stream would pass its size limit.
    [[nodiscard]] bool beginBlock(qsizetype size);
    [[nodiscard]] bool blockComplete() const { return pos_ == blockEnd_; }
    [[nodiscard]] qsizetype size() const { return pos_ - begin_; }

    // Copies `count` bytes from `source`; false if they do not fit in the block.
    [[nodiscard]] bool appendBytes(const char* source, qsizetype count) {
        if (count > blockEnd_ - pos_) {
            return false;
        }
        if (count > 0) {
            std::memcpy(pos_, source, count);
        }
        pos_ += count;
        return true;
    }

    // Like appendBytes, but may read up to kChunk - 1 bytes past `source + count`: the caller's
    // buffer must be padded by that much.
    [[nodiscard]] bool appendPaddedBytes(const quint8* source, qsizetype count) {
        if (count > blockEnd_ - pos_) {
            return false;
        }
        for (qsizetype done = 0; done < count; done += kChunk) {
            std::memcpy(pos_ + done, source + done, kChunk);
        }
        pos_ += count;
        return true;
    }

    // Copies `length` bytes starting `distance` bytes back, forward byte by byte in effect, so a
    // distance shorter than the length repeats the pattern. False if the distance reaches before
    // the start of the stream or the bytes do not fit in the block.
    [[nodiscard]] bool copyMatch(qsizetype distance, qsizetype length) {
        if (distance <= 0 || distance > pos_ - begin_ || length > blockEnd_ - pos_) {
            return false;
        }
        char* target = pos_;
        const char* source = pos_ - distance;
        char* const end = pos_ + length;
        if (distance >= kChunk) {
            copyInChunks<kChunk>(target, source, end);
        } else if (distance >= 8) {
            copyInChunks<8>(target, source, end);
        } else {
            while (target < end) {
                *target++ = *source++;
            }
        }
        pos_ = end;
        return true;
    }

    // The decoded bytes; the buffer is empty afterwards.
    [[nodiscard]] QByteArray take();

  private:
    // Chunks of `width` bytes never overlap when the distance is at least `width`; the last chunk
    // may write up to width - 1 bytes past `end`, into bytes not yet produced or the slack.
    template <qsizetype width>
    static void copyInChunks(char* target, const char* source, const char* end) {
        while (target < end) {
            std::memcpy(target, source, width);
            target += width;
            source += width;
        }
    }

    QByteArray bytes_;
    qsizetype limit_;
    char* begin_ = nullptr;
    char* pos_ = nullptr;
    char* blockEnd_ = nullptr;
};

}  // namespace tavigo
