#pragma once

#include <QtGlobal>
#include <span>

namespace tavigo {

// One state of an FSE (tANS) decoder: the symbol it stands for, and how the next state is formed:
// `nextStateBase` plus the next `bitCount` bits of the stream.
struct FseState {
    quint8 symbol{};
    quint8 bitCount{};
    quint16 nextStateBase{};
    bool operator==(const FseState&) const = default;
};

// Sum of the frequencies, in 32 bits so no table of 16-bit values can overflow it.
[[nodiscard]] quint32 fseFrequencySum(std::span<const quint16> frequencies);

// Fills `states` (its size is the state count, a power of two) from the symbol frequencies. Each
// symbol owns a consecutive run of as many states as its frequency, in symbol order. False unless
// the frequencies add up to exactly the state count, since otherwise some states would mean nothing.
[[nodiscard]] bool buildFseStates(std::span<const quint16> frequencies, std::span<FseState> states);

}  // namespace tavigo
