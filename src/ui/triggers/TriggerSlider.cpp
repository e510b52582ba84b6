#include "ui/triggers/TriggerSlider.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/triggers/GlassInputStyle.h"

namespace tavigo {

TriggerSlider::TriggerSlider(Label label, double value, double minimum, double maximum, double step,
                             const QColor& accent, QWidget* parent)
    : QWidget(parent),
      labelText_(std::move(label)),
      value_(value),
      minimum_(minimum),
      step_(step),
      label_(quorTextLabel({}, quorFont(12, QFont::Medium), quorGlassTokens().textPrimary)),
      slider_(new QSlider(Qt::Horizontal)) {
    slider_->setRange(0, stepIndex(maximum));
    slider_->setValue(stepIndex(value));
    slider_->setStyleSheet(glassSliderStyleSheet(accent));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label_);
    layout->addWidget(slider_);
    label_->setText(labelText_(value_));
    connect(slider_, &QSlider::valueChanged, this, [this](int index) {
        value_ = minimum_ + index * step_;
        label_->setText(labelText_(value_));
        emit valueChanged(value_);
    });
}

void TriggerSlider::moveTo(double value) {
    slider_->setValue(stepIndex(value));
}

int TriggerSlider::stepIndex(double value) const {
    // Stored values may be anything, NaN included; the knob stays on the track.
    const double index = std::round((value - minimum_) / step_);
    if (!(index > 0)) {
        return 0;
    }
    return static_cast<int>(std::min(index, double(std::numeric_limits<int>::max())));
}

}  // namespace tavigo
