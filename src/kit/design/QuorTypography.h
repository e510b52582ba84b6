#pragma once

#include <QFont>

namespace tavigo {

// The application font at a size in points, where a point is one logical pixel. Qt sets pixel sizes
// in whole pixels, so fractional sizes round to the nearest (12.5 -> 13).
QFont quorFont(double points, QFont::Weight weight = QFont::Normal);

// The fixed-width system font at a size in points, for versions, times and file names.
QFont quorMonospacedFont(double points, QFont::Weight weight = QFont::Normal);

}  // namespace tavigo
