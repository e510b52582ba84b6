#include "kit/design/QuorTraySymbol.h"

#include <QPainterPath>
#include <cmath>

#include "kit/design/QuorSymbolPixmapCache.h"

namespace tavigo {

namespace {

// Every shape is drawn on a 24-unit grid, with 1.8-unit lines.
constexpr double grid = 24;
constexpr double lineWidth = 1.8;

QPainterPath cupBody() {
    QPainterPath body;
    body.moveTo(4, 6.5);
    body.lineTo(16.5, 6.5);
    body.lineTo(16.5, 12.5);
    body.cubicTo(16.5, 16, 13.7, 18.5, 10.25, 18.5);
    body.cubicTo(6.8, 18.5, 4, 16, 4, 12.5);
    body.closeSubpath();
    return body;
}

QPainterPath boltShape() {
    QPainterPath bolt;
    bolt.moveTo(13.2, 4.8);
    bolt.lineTo(7.4, 13);
    bolt.lineTo(11.4, 13);
    bolt.lineTo(10.6, 19.2);
    bolt.lineTo(16.6, 10.8);
    bolt.lineTo(12.6, 10.8);
    bolt.closeSubpath();
    return bolt;
}

QPainterPath eyeShape() {
    QPainterPath eye;
    eye.moveTo(2.5, 12);
    eye.cubicTo(5, 7, 8.5, 5.5, 12, 5.5);
    eye.cubicTo(15.5, 5.5, 19, 7, 21.5, 12);
    eye.cubicTo(19, 17, 15.5, 18.5, 12, 18.5);
    eye.cubicTo(8.5, 18.5, 5, 17, 2.5, 12);
    eye.closeSubpath();
    return eye;
}

QPainterPath flameShape() {
    QPainterPath flame;
    flame.moveTo(12, 2.5);
    flame.cubicTo(13.5, 6.5, 18.5, 8.5, 18.5, 14.2);
    flame.cubicTo(18.5, 18.2, 15.6, 21, 12, 21);
    flame.cubicTo(8.4, 21, 5.5, 18.2, 5.5, 14.6);
    flame.cubicTo(5.5, 11.2, 7.8, 9.6, 9.2, 7.4);
    flame.cubicTo(9.8, 9.6, 10.8, 10.8, 12.2, 11.4);
    flame.cubicTo(12.6, 8.2, 11.4, 5.2, 12, 2.5);
    flame.closeSubpath();
    return flame;
}

QPainterPath crescent() {
    QPainterPath disc;
    disc.addEllipse(QPointF(10.5, 13.5), 7.5, 7.5);
    QPainterPath bite;
    bite.addEllipse(QPointF(14.5, 9.5), 6, 6);
    return disc.subtracted(bite);
}

void drawCup(QPainter& painter, bool isFilled) {
    const QPainterPath body = cupBody();
    if (isFilled) {
        painter.fillPath(body, painter.pen().color());
    } else {
        painter.drawPath(body);
    }
    painter.drawArc(QRectF(14.5, 8, 5.5, 6), 90 * 16, -180 * 16);
    painter.drawLine(QPointF(2.5, 21), QPointF(18, 21));
}

void drawBoltCircle(QPainter& painter, bool isFilled) {
    const QRectF ring(3, 3, 18, 18);
    if (isFilled) {
        painter.setBrush(painter.pen().color());
        painter.drawEllipse(ring);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(boltShape(), Qt::black);
        return;
    }
    painter.drawEllipse(ring);
    painter.fillPath(boltShape(), painter.pen().color());
}

void drawEye(QPainter& painter, bool isOpen) {
    const QColor color = painter.pen().color();
    if (isOpen) {
        painter.fillPath(eyeShape(), color);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(12, 12), 4, 4);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(color);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(12, 12), 2.4, 2.4);
        return;
    }
    painter.drawPath(eyeShape());
    painter.drawEllipse(QPointF(12, 12), 2.8, 2.8);
    // The slash, with a cleared margin so it stands out from the eye behind it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, lineWidth * 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 3.5), QPointF(20, 20.5));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 3.5), QPointF(20, 20.5));
}

void drawSun(QPainter& painter) {
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(QPointF(12, 12), 4.6, 4.6);
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(QPointF(12, 12) + direction * 7.3, QPointF(12, 12) + direction * 9.8);
    }
}

void drawMoonZzz(QPainter& painter) {
    painter.drawPath(crescent());
    const auto letterZ = [&painter](QPointF topLeft, double side) {
        const QPointF points[] = {topLeft, topLeft + QPointF(side, 0), topLeft + QPointF(0, side),
                                  topLeft + QPointF(side, side)};
        painter.drawPolyline(points, 4);
    };
    painter.setPen(QPen(painter.pen().color(), lineWidth * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    letterZ(QPointF(15.5, 2.5), 3.5);
    letterZ(QPointF(19.5, 7.5), 2.5);
}

void drawFlame(QPainter& painter, bool isFilled) {
    if (isFilled) {
        painter.fillPath(flameShape(), painter.pen().color());
    } else {
        painter.drawPath(flameShape());
    }
}

// Draws on the 24-unit grid with the pen already in the symbol's colour.
bool drawOnGrid(QPainter& painter, const QString& symbol) {
    if (symbol == u"cup.and.saucer.fill" || symbol == u"cup.and.saucer") {
        drawCup(painter, symbol.endsWith(u".fill"));
    } else if (symbol == u"bolt.circle.fill" || symbol == u"bolt.circle") {
        drawBoltCircle(painter, symbol.endsWith(u".fill"));
    } else if (symbol == u"eye.fill" || symbol == u"eye.slash") {
        drawEye(painter, symbol == u"eye.fill");
    } else if (symbol == u"sun.max.fill") {
        drawSun(painter);
    } else if (symbol == u"moon.zzz") {
        drawMoonZzz(painter);
    } else if (symbol == u"flame.fill" || symbol == u"flame") {
        drawFlame(painter, symbol.endsWith(u".fill"));
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool quorPaintTraySymbol(QPainter& painter, const QRectF& area, const QString& symbol, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.width() / grid, area.height() / grid);
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const bool isKnown = drawOnGrid(painter, symbol);
    painter.restore();
    return isKnown;
}

QPixmap quorTraySymbolPixmap(const QString& symbol, int logicalSize, const QColor& color,
                             qreal devicePixelRatio) {
    return quorCachedSymbolPixmap(QStringLiteral("quor.tray"), symbol, logicalSize, color, devicePixelRatio,
                                  [&](QPainter& painter, const QRectF& area) {
                                      return quorPaintTraySymbol(painter, area, symbol, color);
                                  });
}

}  // namespace tavigo
