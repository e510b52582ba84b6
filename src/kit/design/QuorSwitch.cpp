#include "kit/design/QuorSwitch.h"

#include <QPainter>
#include <algorithm>

#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

namespace {

constexpr QSize switchSize(32, 18);
constexpr double knobInset = 2;
constexpr int animationMilliseconds = 140;
constexpr double disabledOpacity = 0.45;

QColor mixed(const QColor& from, const QColor& to, double amount) {
    const auto mix = [amount](float a, float b) { return a + (b - a) * static_cast<float>(amount); };
    QColor color;
    color.setRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                  mix(from.alphaF(), to.alphaF()));
    return color;
}

}  // namespace

QuorSwitchLook quorSwitchLook(double position, bool isEnabled, const QColor& accent) {
    const double clamped = std::clamp(position, 0.0, 1.0);
    return {
        .track = mixed(quorGlassTokens().surface3, accent, clamped),
        .knob = quorWhite(0.96),
        .knobPosition = clamped,
        .opacity = isEnabled ? 1.0 : disabledOpacity,
    };
}

QuorSwitch::QuorSwitch(const QColor& accent, QWidget* parent) : QAbstractButton(parent), accent_(accent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation_.setDuration(animationMilliseconds);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toDouble();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, [this](bool isChecked) {
        animation_.stop();
        animation_.setStartValue(position_);
        animation_.setEndValue(isChecked ? 1.0 : 0.0);
        animation_.start();
    });
}

void QuorSwitch::setCheckedImmediately(bool isChecked) {
    setChecked(isChecked);
    animation_.stop();
    position_ = isChecked ? 1.0 : 0.0;
    update();
}

QuorSwitchLook QuorSwitch::look() const {
    return quorSwitchLook(position_, isEnabled(), accent_);
}

QSize QuorSwitch::sizeHint() const {
    return switchSize;
}

void QuorSwitch::paintEvent(QPaintEvent*) {
    const QuorSwitchLook current = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(current.opacity);
    const QRectF track =
        QRectF(QPointF(0, 0), QSizeF(switchSize)).translated(0, (height() - switchSize.height()) / 2.0);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(current.track);
    painter.drawRoundedRect(track, radius, radius);

    const double knobDiameter = track.height() - 2 * knobInset;
    const double travel = track.width() - 2 * knobInset - knobDiameter;
    const double offset =
        layoutDirection() == Qt::RightToLeft ? 1.0 - current.knobPosition : current.knobPosition;
    const QRectF knob(track.left() + knobInset + travel * offset, track.top() + knobInset, knobDiameter,
                      knobDiameter);
    painter.setBrush(current.knob);
    painter.drawEllipse(knob);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(quorWhite(0.5), 1));
        painter.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

}  // namespace tavigo
