#include "kit/design/QuorProductMark.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "kit/design/QuorColor.h"

namespace tavigo {

void quorPaintProductMark(QPainter& painter, const QRectF& area, QuorProductPalette palette) {
    const double side = std::min(area.width(), area.height());
    const QRectF tile(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QColor accent = quorAccentColor(palette);
    QLinearGradient shade(tile.topLeft(), tile.bottomRight());
    shade.setColorAt(0, accent.lighter(115));
    shade.setColorAt(1, quorGroundStops(palette)[0]);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, side * 0.26, side * 0.26);

    // The eye: two arcs meeting at the corners, an iris in the accent's dark and a glint.
    const QPointF centre = tile.center();
    const double half = side * 0.32;
    QPainterPath eye;
    eye.moveTo(centre - QPointF(half, 0));
    eye.quadTo(centre - QPointF(0, half * 1.05), centre + QPointF(half, 0));
    eye.quadTo(centre + QPointF(0, half * 1.05), centre - QPointF(half, 0));
    painter.setBrush(quorWhite(0.96));
    painter.drawPath(eye);
    painter.setBrush(quorGroundStops(palette)[2]);
    painter.drawEllipse(centre, side * 0.13, side * 0.13);
    painter.setBrush(quorWhite(0.9));
    painter.drawEllipse(centre + QPointF(side * 0.045, -side * 0.045), side * 0.04, side * 0.04);
    painter.restore();
}

QuorProductMark::QuorProductMark(QuorProductPalette palette, int size, QWidget* parent)
    : QWidget(parent), palette_(palette) {
    setFixedSize(size, size);
}

void QuorProductMark::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.deviceIndependentSize() != QSizeF(size()) || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        quorPaintProductMark(painter, QRectF(QPointF(0, 0), QSizeF(size())), palette_);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace tavigo
