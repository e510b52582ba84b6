#include "ui/triggers/TriggerStepper.h"

#include <QHBoxLayout>
#include <algorithm>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/triggers/TriggerLayouts.h"

namespace tavigo {

TriggerStepper::TriggerStepper(Label label, int value, int minimum, int maximum, int stepSize,
                               QWidget* parent)
    : QWidget(parent),
      labelText_(std::move(label)),
      value_(value),
      minimum_(minimum),
      maximum_(maximum),
      step_(stepSize),
      label_(quorTextLabel({}, quorFont(12, QFont::Medium), quorGlassTokens().textPrimary)),
      down_(new QuorButton(QuorButtonKind::glass, QStringLiteral("−"))),
      up_(new QuorButton(QuorButtonKind::glass, QStringLiteral("+"))) {
    down_->setObjectName(QStringLiteral("stepDown"));
    up_->setObjectName(QStringLiteral("stepUp"));
    QHBoxLayout* layout = bareRow(this, 6);
    layout->addWidget(label_, 0, Qt::AlignVCenter);
    layout->addWidget(down_, 0, Qt::AlignVCenter);
    layout->addWidget(up_, 0, Qt::AlignVCenter);
    layout->addStretch();
    connect(down_, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(up_, &QAbstractButton::clicked, this, [this] { step(1); });
    showValue();
}

void TriggerStepper::step(int direction) {
    const int next = std::clamp(value_ + (direction < 0 ? -step_ : step_), minimum_, maximum_);
    if (next == value_) {
        return;
    }
    value_ = next;
    showValue();
    emit valueChanged(value_);
}

void TriggerStepper::showValue() {
    label_->setText(labelText_(value_));
    down_->setEnabled(value_ > minimum_);
    up_->setEnabled(value_ < maximum_);
}

}  // namespace tavigo
