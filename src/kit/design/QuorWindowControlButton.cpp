#include "kit/design/QuorWindowControlButton.h"

#include <QPainter>

#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

namespace {

constexpr int buttonSide = 14;
constexpr double lightDiameter = 12;
constexpr double glyphHalfLength = 2.6;

quint32 colorOf(QuorWindowButton button) {
    switch (button) {
        case QuorWindowButton::minimize:
            return 0xFEBC2E;
        case QuorWindowButton::zoom:
            return 0x28C840;
        case QuorWindowButton::close:
            break;
    }
    return 0xFF5F57;
}

}  // namespace

QuorWindowControlLook quorWindowControlLook(QuorWindowButton button, bool isWindowActive, bool isPressed) {
    if (!isWindowActive) {
        return {quorGlassTokens().surface3, quorGlassTokens().borderSubtle, quorBlack(0.5)};
    }
    QColor fill = quorColor(colorOf(button));
    if (isPressed) {
        fill = fill.darker(125);
    }
    return {fill, quorBlack(0.18), quorBlack(0.55)};
}

QuorWindowControlButton::QuorWindowControlButton(QuorWindowButton button, QWidget* parent)
    : QAbstractButton(parent), button_(button) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void QuorWindowControlButton::setGlyphShown(bool isShown) {
    isGlyphShown_ = isShown;
    update();
}

QSize QuorWindowControlButton::sizeHint() const {
    return {buttonSide, buttonSide};
}

void QuorWindowControlButton::paintEvent(QPaintEvent*) {
    const QuorWindowControlLook look = quorWindowControlLook(button_, isActiveWindow(), isDown());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(QPen(look.rim, 0.5));
    painter.setBrush(look.fill);
    painter.drawEllipse(centre, lightDiameter / 2, lightDiameter / 2);
    if (!isGlyphShown_) {
        return;
    }
    painter.setPen(QPen(look.glyph, 1.2, Qt::SolidLine, Qt::RoundCap));
    const double d = glyphHalfLength;
    switch (button_) {
        case QuorWindowButton::close:
            painter.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
            painter.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
            break;
        case QuorWindowButton::minimize:
            painter.drawLine(centre + QPointF(-d - 0.6, 0), centre + QPointF(d + 0.6, 0));
            break;
        case QuorWindowButton::zoom:
            painter.drawLine(centre + QPointF(-d - 0.6, 0), centre + QPointF(d + 0.6, 0));
            painter.drawLine(centre + QPointF(0, -d - 0.6), centre + QPointF(0, d + 0.6));
            break;
    }
}

}  // namespace tavigo
