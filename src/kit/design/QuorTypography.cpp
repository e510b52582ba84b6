#include "kit/design/QuorTypography.h"

#include <QFontDatabase>
#include <cmath>

namespace tavigo {

namespace {

QFont systemFont(QFontDatabase::SystemFont kind, double points, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(kind);
    font.setPixelSize(static_cast<int>(std::lround(points)));
    font.setWeight(weight);
    return font;
}

}  // namespace

QFont quorFont(double points, QFont::Weight weight) {
    return systemFont(QFontDatabase::GeneralFont, points, weight);
}

QFont quorMonospacedFont(double points, QFont::Weight weight) {
    return systemFont(QFontDatabase::FixedFont, points, weight);
}

}  // namespace tavigo
