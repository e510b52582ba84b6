#include "ui/studio/WakeToastOverlay.h"

#include <QVBoxLayout>

namespace tavigo {

WakeToastOverlay::WakeToastOverlay(QWidget* parent)
    : QWidget(parent), banner_(new QuorToastBanner), fade_(new QGraphicsOpacityEffect(this)) {
    // The banner carries its own shadow effect, so the fade sits on this holder around it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(banner_);
    setGraphicsEffect(fade_);
    animation_.setDuration(animationMilliseconds);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyPresence(value.toDouble()); });
    applyPresence(0);
}

void WakeToastOverlay::present(const std::optional<QString>& message, bool isError) {
    isPresenting_ = message.has_value();
    if (message) {
        banner_->setMessage(*message, isError);
        adjustSize();
        place(areaSize_);
        raise();
    }
    animateTo(isPresenting_ ? 1 : 0);
}

void WakeToastOverlay::place(const QSize& areaSize) {
    areaSize_ = areaSize;
    const QSize size = sizeHint().boundedTo(areaSize);
    resize(size);
    const double rest = areaSize.height() - size.height() - bottomPadding + 12;
    move((areaSize.width() - size.width()) / 2, static_cast<int>(rest + (1 - presence_) * slideDistance));
}

void WakeToastOverlay::animateTo(double target) {
    const bool isRunning = animation_.state() == QAbstractAnimation::Running;
    if (isRunning && animation_.endValue().toDouble() == target) {
        return;
    }
    animation_.stop();
    if (presence_ == target) {
        applyPresence(target);
        return;
    }
    animation_.setStartValue(presence_);
    animation_.setEndValue(target);
    setVisible(true);
    animation_.start();
}

void WakeToastOverlay::applyPresence(double presence) {
    presence_ = presence;
    fade_->setOpacity(presence);
    place(areaSize_);
    setVisible(presence > 0 || isPresenting_);
}

}  // namespace tavigo
