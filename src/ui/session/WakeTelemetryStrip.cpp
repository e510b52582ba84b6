#include "ui/session/WakeTelemetryStrip.h"

#include <QHBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

constexpr int chipCount = 6;

}  // namespace

WakeTelemetryChip::WakeTelemetryChip(QWidget* parent)
    : QuorGlassCard(11, 12, parent),
      symbol_(new QuorSymbolView(QString(), quorGlassTokens().textSecondary, 14)),
      title_(quorTextLabel(QString(), quorFont(11, QFont::Medium), quorGlassTokens().textSecondary)),
      value_(quorTextLabel(QString(), quorFont(13.5, QFont::DemiBold), quorGlassTokens().textPrimary)) {
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(symbol_);
    heading->addWidget(title_, 1);
    contentLayout()->setSpacing(4);
    contentLayout()->addLayout(heading);
    contentLayout()->addWidget(value_);
}

void WakeTelemetryChip::show(const WakeTelemetryChipUIState& chip) {
    if (chip == shown_) {
        return;
    }
    shown_ = chip;
    symbol_->setSymbol(chip.symbol, quorGlassTokens().textSecondary);
    title_->setText(chip.title);
    value_->setText(chip.value);
    QPalette palette = value_->palette();
    palette.setColor(QPalette::WindowText, chip.color);
    value_->setPalette(palette);
}

WakeTelemetryStrip::WakeTelemetryStrip(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    for (int i = 0; i < chipCount; ++i) {
        chips_.push_back(new WakeTelemetryChip);
        row->addWidget(chips_.back(), 1);
    }
}

void WakeTelemetryStrip::show(const std::vector<WakeTelemetryChipUIState>& chips) {
    for (std::size_t i = 0; i < chips.size() && i < chips_.size(); ++i) {
        chips_[i]->show(chips[i]);
    }
}

}  // namespace tavigo
