#include "ui/settings/WakeSettingsStepper.h"

#include <QHBoxLayout>
#include <algorithm>

#include "kit/design/QuorButton.h"

namespace tavigo {

WakeSettingsStepper::WakeSettingsStepper(WakeSettingsStepperRange range, QWidget* parent)
    : QWidget(parent),
      range_(range),
      down_(new QuorButton(QuorButtonKind::glass, QStringLiteral("−"), this)),
      up_(new QuorButton(QuorButtonKind::glass, QStringLiteral("+"), this)) {
    down_->setObjectName(QStringLiteral("stepDown"));
    up_->setObjectName(QStringLiteral("stepUp"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(down_);
    layout->addWidget(up_);
    connect(down_, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(up_, &QAbstractButton::clicked, this, [this] { step(1); });
}

void WakeSettingsStepper::setValue(int value) {
    value_ = value;
    down_->setEnabled(stepFrom(-1) != value_);
    up_->setEnabled(stepFrom(1) != value_);
}

int WakeSettingsStepper::stepFrom(int direction) const {
    return std::clamp(value_ + direction * range_.step, range_.minimum, range_.maximum);
}

void WakeSettingsStepper::step(int direction) {
    const int next = stepFrom(direction);
    if (next != value_) {
        emit stepped(next);
    }
}

}  // namespace tavigo
