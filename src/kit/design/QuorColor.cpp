#include "kit/design/QuorColor.h"

namespace tavigo {

QColor quorColor(quint32 hex, double opacity) {
    QColor color(static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
                 static_cast<int>(hex & 0xFF));
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QColor quorWhite(double opacity) {
    return quorColor(0xFFFFFF, opacity);
}

QColor quorBlack(double opacity) {
    return quorColor(0x000000, opacity);
}

}  // namespace tavigo
