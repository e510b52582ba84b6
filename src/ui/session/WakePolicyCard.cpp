#include "ui/session/WakePolicyCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/session/WakeDashboardPieces.h"

namespace tavigo {
namespace {

QWidget* divider() {
    auto* line = new QWidget;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(wakeCssColor(quorGlassTokens().borderSubtle)));
    return line;
}

}  // namespace

WakePolicyCard::WakePolicyCard(WakeStudioViewModel& vm, QWidget* parent)
    : QuorGlassCard(18, 16, parent),
      vm_(vm),
      title_(quorTextLabel(QString(), quorFont(14, QFont::DemiBold), quorGlassTokens().textPrimary)) {
    setFixedWidth(width);
    // The card's width is fixed, so a long title in some languages takes a second line.
    title_->setWordWrap(true);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(new QuorSymbolView(QStringLiteral("shield.lefthalf.filled"),
                                          quorAccentColor(QuorProductPalette::deepAmber), 16));
    heading->addWidget(title_, 1);
    contentLayout()->setSpacing(12);
    contentLayout()->addLayout(heading);
    for (std::size_t index = 0; index < switches_.size(); ++index) {
        switches_[index] = buildRow();
        connect(switches_[index].toggle, &QAbstractButton::clicked, this, [this, index](bool isOn) {
            const auto field = makeWakePolicyCardUIState(vm_).switches[index].field;
            vm_.updateActivePolicy([field, isOn](WakePowerPolicy& policy) { policy.*field = isOn; });
            showController();
        });
        contentLayout()->addWidget(switches_[index].row);
    }
    closedDisplay_ = buildRow();
    connect(closedDisplay_.toggle, &QAbstractButton::clicked, this, [this](bool isOn) {
        vm_.setClosedDisplayMode(isOn);
        showController();
    });
    closedDisplaySection_ = new QWidget;
    auto* section = new QVBoxLayout(closedDisplaySection_);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(12);
    section->addWidget(divider());
    section->addWidget(closedDisplay_.row);
    contentLayout()->addWidget(closedDisplaySection_);
    contentLayout()->addStretch();
}

WakePolicyCard::Row WakePolicyCard::buildRow() const {
    const QuorGlassTokens& tokens = quorGlassTokens();
    Row row;
    row.row = new QWidget;
    row.title = quorTextLabel(QString(), quorFont(12.5, QFont::DemiBold), tokens.textPrimary);
    row.subtitle = quorTextLabel(QString(), quorFont(11), tokens.textSecondary);
    row.subtitle->setWordWrap(true);
    row.toggle = new QuorSwitch(quorAccentColor(QuorProductPalette::deepAmber));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(row.title);
    texts->addWidget(row.subtitle);
    auto* layout = new QHBoxLayout(row.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(texts, 1);
    layout->addWidget(row.toggle, 0, Qt::AlignVCenter);
    return row;
}

void WakePolicyCard::showRow(const Row& row, const QString& title, const QString& subtitle, bool isOn) {
    row.title->setText(title);
    row.subtitle->setText(subtitle);
    row.toggle->setCheckedImmediately(isOn);
}

// A switch flipped by hand shows what the controller made of it, also when the controller refused.
void WakePolicyCard::showController() {
    show(makeWakePolicyCardUIState(vm_));
}

void WakePolicyCard::show(const WakePolicyCardUIState& state) {
    for (std::size_t index = 0; index < switches_.size(); ++index) {
        const WakePolicySwitchUIState& field = state.switches[index];
        showRow(switches_[index], field.title, field.subtitle, field.isOn);
    }
    title_->setText(state.title);
    closedDisplaySection_->setVisible(state.closedDisplay.has_value());
    if (state.closedDisplay) {
        showRow(closedDisplay_, state.closedDisplay->title, state.closedDisplay->subtitle,
                state.closedDisplay->isOn);
        closedDisplay_.toggle->setEnabled(state.closedDisplay->isEnabled);
    }
}

}  // namespace tavigo
