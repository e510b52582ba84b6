#include "kit/design/QuorGroundBackground.h"

#include <QPainter>

#include "kit/design/QuorColor.h"

namespace tavigo {

namespace {

constexpr double glowInnerRadius = 20;
constexpr double glowOuterRadius = 520;

QPointF topLeading(const QRectF& area, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? area.topRight() : area.topLeft();
}

QPointF bottomTrailing(const QRectF& area, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? area.bottomLeft() : area.bottomRight();
}

}  // namespace

QLinearGradient quorGroundGradient(QuorProductPalette palette, const QRectF& area,
                                   Qt::LayoutDirection direction) {
    QLinearGradient gradient(topLeading(area, direction), bottomTrailing(area, direction));
    const auto stops = quorGroundStops(palette);
    gradient.setColorAt(0.0, stops[0]);
    gradient.setColorAt(0.5, stops[1]);
    gradient.setColorAt(1.0, stops[2]);
    return gradient;
}

QRadialGradient quorGroundGlow(const QRectF& area, Qt::LayoutDirection direction) {
    QRadialGradient glow(topLeading(area, direction), glowOuterRadius);
    glow.setColorAt(0.0, quorWhite(0.09));
    glow.setColorAt(glowInnerRadius / glowOuterRadius, quorWhite(0.09));
    glow.setColorAt(1.0, quorWhite(0.0));
    return glow;
}

QuorGroundBackground::QuorGroundBackground(QuorProductPalette palette, QWidget* parent)
    : QWidget(parent), palette_(palette) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QuorGroundBackground::setProductPalette(QuorProductPalette palette) {
    palette_ = palette;
    update();
}

void QuorGroundBackground::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const Qt::LayoutDirection direction = layoutDirection();
    if (picture_.deviceIndependentSize() != QSizeF(size()) || picture_.devicePixelRatio() != ratio ||
        picturePalette_ != palette_ || pictureDirection_ != direction) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        const QRectF area(QPointF(0, 0), QSizeF(size()));
        painter.fillRect(area, quorGroundGradient(palette_, area, direction));
        painter.fillRect(area, quorGroundGlow(area, direction));
        picturePalette_ = palette_;
        pictureDirection_ = direction;
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace tavigo
