#include "ui/session/WakeStatusRing.h"

#include <QConicalGradient>
#include <QPainter>

#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolImage.h"

namespace tavigo {
namespace {

constexpr int symbolSide = 30;

}  // namespace

WakeStatusRing::WakeStatusRing(QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
    animation_.setDuration(animationMilliseconds);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        drawn_ = value.toDouble();
        update();
    });
}

void WakeStatusRing::setSymbol(const QString& symbol, const QColor& color) {
    if (symbol == symbol_ && color == symbolColor_) {
        return;
    }
    symbol_ = symbol;
    symbolColor_ = color;
    update();
}

void WakeStatusRing::setArcLength(std::optional<double> length) {
    if (length == target_) {
        return;
    }
    const bool wasShown = target_.has_value();
    target_ = length;
    animation_.stop();
    if (!length || !wasShown) {
        // An arc that appears starts whole at its length; only a running arc moves.
        drawn_ = length.value_or(0);
        update();
        return;
    }
    animation_.setStartValue(drawn_);
    animation_.setEndValue(*length);
    animation_.start();
}

void WakeStatusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = lineWidth / 2;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(quorGlassTokens().surface2, lineWidth));
    painter.drawEllipse(circle);
    if (target_) {
        paintArc(painter, circle);
    }
    const QRectF symbolArea((width() - symbolSide) / 2.0, (height() - symbolSide) / 2.0, symbolSide,
                            symbolSide);
    painter.drawPixmap(symbolArea.toRect(),
                       quorSymbolPixmap(symbol_, symbolSide, symbolColor_, devicePixelRatioF()));
}

// The arc runs clockwise from the top, coloured from the accent through white and back.
void WakeStatusRing::paintArc(QPainter& painter, const QRectF& circle) const {
    const QColor accent = quorAccentColor(QuorProductPalette::deepAmber);
    QConicalGradient gradient(circle.center(), 90);
    gradient.setColorAt(0, accent);
    gradient.setColorAt(0.5, quorWhite(0.95));
    gradient.setColorAt(1, accent);
    QPen pen(QBrush(gradient), lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const int span = -static_cast<int>(drawn_ * 360 * 16);
    painter.drawArc(circle, 90 * 16, span);
}

}  // namespace tavigo
