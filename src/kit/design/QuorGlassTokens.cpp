#include "kit/design/QuorGlassTokens.h"

#include "kit/design/QuorColor.h"

namespace tavigo {

const QuorGlassTokens& quorGlassTokens() {
    static const QuorGlassTokens tokens{
        .surface1 = quorWhite(0.06),
        .surface2 = quorWhite(0.10),
        .surface3 = quorWhite(0.16),
        .borderSubtle = quorWhite(0.14),
        .borderStrong = quorWhite(0.28),
        .textPrimary = quorWhite(0.96),
        .textSecondary = quorWhite(0.72),
        .textMuted = quorWhite(0.50),
        .success = quorColor(0x3EE6A8),
        .warning = quorColor(0xFFB84D),
        .danger = quorColor(0xFF647C),
        .accentViolet = quorColor(0xA98BFF),
        .accentCyan = quorColor(0x38E8FF),
    };
    return tokens;
}

}  // namespace tavigo
