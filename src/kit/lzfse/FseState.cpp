#include "kit/lzfse/FseState.h"

#include <numeric>

namespace tavigo {

quint32 fseFrequencySum(std::span<const quint16> frequencies) {
    return std::accumulate(frequencies.begin(), frequencies.end(), quint32{0});
}

bool buildFseStates(std::span<const quint16> frequencies, std::span<FseState> states) {
    const quint32 stateCount = quint32(states.size());
    if (fseFrequencySum(frequencies) != stateCount) {
        return false;
    }
    quint32 next = 0;
    for (quint32 symbol = 0; symbol < frequencies.size(); ++symbol) {
        const quint32 frequency = frequencies[symbol];
        if (frequency == 0) {
            continue;
        }
        // The first `wide` states of a symbol read `shift` bits, the others one bit fewer; together
        // their ranges tile all the states exactly once.
        unsigned shift = 0;
        while ((frequency << shift) < stateCount) {
            ++shift;
        }
        const quint32 wide = ((2 * stateCount) >> shift) - frequency;
        for (quint32 j = 0; j < frequency; ++j) {
            FseState& state = states[next++];
            state.symbol = quint8(symbol);
            if (j < wide) {
                state.bitCount = quint8(shift);
                state.nextStateBase = quint16(((frequency + j) << shift) - stateCount);
            } else {
                state.bitCount = quint8(shift - 1);
                state.nextStateBase = quint16((j - wide) << (shift - 1));
            }
        }
    }
    return true;
}

}  // namespace tavigo
