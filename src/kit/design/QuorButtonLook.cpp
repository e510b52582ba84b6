#include "kit/design/QuorButtonLook.h"

#include <algorithm>

#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

namespace {

double between(double from, double to, double progress) {
    return from + (to - from) * std::clamp(progress, 0.0, 1.0);
}

}  // namespace

QuorButtonLook quorGlassButtonLook(bool isActive) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return {
        .fontPoints = 12.5,
        .fontWeight = QFont::Medium,
        .text = tokens.textPrimary,
        .horizontalPadding = 11,
        .verticalPadding = 6,
        .cornerRadius = 8,
        .fill = isActive ? tokens.surface3 : tokens.surface2,
        .stroke = isActive ? tokens.borderStrong : tokens.borderSubtle,
    };
}

QuorButtonLook quorPrimaryButtonLook(double pressProgress) {
    return {
        .fontPoints = 13,
        .fontWeight = QFont::DemiBold,
        .text = quorBlack(0.9),
        .horizontalPadding = 14,
        .verticalPadding = 7,
        .cornerRadius = 9,
        .fill = quorWhite(between(0.96, 0.82, pressProgress)),
        .stroke = std::nullopt,
        .scale = between(1.0, 0.98, pressProgress),
    };
}

}  // namespace tavigo
