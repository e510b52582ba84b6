#pragma once

#include <QColor>
#include <QtGlobal>

namespace tavigo {

// An sRGB colour from a 24-bit 0xRRGGBB value and an opacity from 0 to 1.
QColor quorColor(quint32 hex, double opacity = 1.0);

// White at the given opacity, the base of every glass surface and text colour.
QColor quorWhite(double opacity);

// Black at the given opacity.
QColor quorBlack(double opacity);

}  // namespace tavigo
