#include "kit/design/QuorButton.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kit/design/QuorSymbolImage.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {

namespace {

constexpr int symbolSpacing = 6;
constexpr double disabledOpacity = 0.45;

}  // namespace

QuorButton::QuorButton(QuorButtonKind kind, const QString& text, QWidget* parent)
    : QAbstractButton(parent), kind_(kind) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFont(quorFont(look().fontPoints, look().fontWeight));
    pressAnimation_.setDuration(quorButtonPressMilliseconds);
    pressAnimation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&pressAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pressProgress_ = value.toDouble();
        update();
    });
    connect(this, &QAbstractButton::pressed, this, [this] { animatePress(1.0); });
    connect(this, &QAbstractButton::released, this, [this] { animatePress(0.0); });
}

void QuorButton::setSymbol(const QString& symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

void QuorButton::setActive(bool isActive) {
    isActive_ = isActive;
    update();
}

QuorButtonLook QuorButton::look() const {
    return kind_ == QuorButtonKind::primary ? quorPrimaryButtonLook(pressProgress_)
                                            : quorGlassButtonLook(isActive_);
}

int QuorButton::symbolSize() const {
    return static_cast<int>(std::lround(look().fontPoints + 1));
}

QSize QuorButton::sizeHint() const {
    return sizeHintWith(text());
}

QSize QuorButton::sizeHintWith(const QString& text) const {
    const QuorButtonLook current = look();
    const QFontMetricsF metrics(font());
    double width = metrics.horizontalAdvance(text);
    if (!symbol_.isEmpty()) {
        width += symbolSize() + (text.isEmpty() ? 0 : symbolSpacing);
    }
    const double height = std::max<double>(metrics.height(), symbol_.isEmpty() ? 0 : symbolSize());
    return QSizeF(width + 2 * current.horizontalPadding, height + 2 * current.verticalPadding).toSize();
}

void QuorButton::animatePress(double target) {
    pressAnimation_.stop();
    pressAnimation_.setStartValue(pressProgress_);
    pressAnimation_.setEndValue(target);
    pressAnimation_.start();
}

void QuorButton::paintEvent(QPaintEvent*) {
    const QuorButtonLook current = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(disabledOpacity);
    }
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(current.scale, current.scale);
    painter.translate(-centre);

    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(shape, current.cornerRadius, current.cornerRadius);
    painter.fillPath(path, current.fill);
    if (current.stroke) {
        painter.setPen(QPen(*current.stroke, 1));
        painter.drawPath(path);
    }

    // Symbol and text centred as one row, the symbol on the leading side.
    const QFontMetricsF metrics(font());
    const double textWidth = metrics.horizontalAdvance(text());
    const int iconSize = symbol_.isEmpty() ? 0 : symbolSize();
    const double gap = iconSize > 0 && !text().isEmpty() ? symbolSpacing : 0;
    const double rowWidth = iconSize + gap + textWidth;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    double x = (width() - rowWidth) / 2;
    if (iconSize > 0) {
        const double iconX = rightToLeft ? x + rowWidth - iconSize : x;
        const QPixmap icon = quorSymbolPixmap(symbol_, iconSize, current.text, devicePixelRatioF());
        painter.drawPixmap(QPointF(iconX, (height() - iconSize) / 2.0), icon);
    }
    const double textX = rightToLeft ? x : x + iconSize + gap;
    painter.setPen(current.text);
    painter.drawText(QRectF(textX, 0, textWidth, height()), Qt::AlignCenter, text());
}

}  // namespace tavigo
