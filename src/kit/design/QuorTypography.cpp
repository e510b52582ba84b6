#include "kit/design/QuorTypography.h"

#include <QFontDatabase>
#include <cmath>

namespace tavigo {

QFont quorFont(double points, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(static_cast<int>(std::lround(points)));
    font.setWeight(weight);
    return font;
}

}  // namespace tavigo
