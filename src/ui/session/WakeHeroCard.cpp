#include "ui/session/WakeHeroCard.h"

#include <QVBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/session/WakeDashboardPieces.h"
#include "ui/triggers/WrappingFlowLayout.h"

namespace tavigo {
namespace {

constexpr int dotSide = 9;

QuorButton* glassButton(const WakeHeroButtonUIState& state) {
    auto* button = new QuorButton(QuorButtonKind::glass, state.title);
    button->setSymbol(state.symbol);
    button->setActive(state.isSelected);
    return button;
}

template <class Layout>
std::vector<QuorButton*> buttonsOf(Layout* layout) {
    std::vector<QuorButton*> buttons;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* button = qobject_cast<QuorButton*>(layout->itemAt(i)->widget())) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

QHBoxLayout* bareRow(int spacing) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

}  // namespace

WakeHeroCard::WakeHeroCard(WakeStudioViewModel& vm, QWidget* parent)
    : QuorGlassCard(20, 18, parent),
      vm_(vm),
      ring_(new WakeStatusRing),
      headline_(quorTextLabel(QString(), quorMonospacedFont(30, QFont::Bold), quorGlassTokens().textPrimary)),
      subtitle_(quorTextLabel(QString(), quorFont(12.5), quorGlassTokens().textSecondary)),
      badges_(bareRow(6)) {
    headline_->setObjectName(QStringLiteral("headline"));
    subtitle_->setObjectName(QStringLiteral("subtitle"));
    subtitle_->setWordWrap(true);
    auto* details = new QVBoxLayout;
    details->setSpacing(8);
    details->addLayout(buildStatusRow());
    details->addWidget(headline_);
    details->addWidget(subtitle_);
    details->addLayout(badges_);
    details->addLayout(buildActionRow());
    details->addLayout(buildQuickStartRow());
    auto* row = bareRow(22);
    row->addWidget(ring_, 0, Qt::AlignTop);
    row->addLayout(details, 1);
    contentLayout()->addLayout(row);
}

QLayout* WakeHeroCard::buildStatusRow() {
    statusDot_ = new QLabel;
    statusDot_->setFixedSize(dotSide, dotSide);
    statusLine_ = quorTextLabel(QString(), quorMonospacedFont(11, QFont::Bold), quorGlassTokens().textMuted);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusBadge_ = wakeCapsule(QString(), quorMonospacedFont(10, QFont::Bold), quorGlassTokens().warning,
                               quorGlassTokens().surface2, quorGlassTokens().borderSubtle);
    statusBadge_->setObjectName(QStringLiteral("statusBadge"));
    auto* row = bareRow(8);
    row->addWidget(statusDot_);
    row->addWidget(statusLine_);
    row->addWidget(statusBadge_);
    row->addStretch();
    return row;
}

QLayout* WakeHeroCard::buildActionRow() {
    mainButton_ = new QuorButton(QuorButtonKind::primary);
    mainButton_->setObjectName(QStringLiteral("mainButton"));
    connect(mainButton_, &QAbstractButton::clicked, this, [this] { vm_.toggleQuickAwake(); });
    secondary_ = bareRow(8);
    auto* row = bareRow(8);
    row->addWidget(mainButton_);
    row->addLayout(secondary_, 1);
    return row;
}

QLayout* WakeHeroCard::buildQuickStartRow() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    quickStartTitle_ = quorTextLabel(QString(), quorFont(12, QFont::Medium), tokens.textSecondary);
    quickStartTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The presets take a second line where their titles are too long for one.
    auto* presets = new QWidget;
    presets_ = new WrappingFlowLayout(6, 6, presets);
    presets_->setContentsMargins(0, 0, 0, 0);
    auto* row = bareRow(6);
    row->addWidget(new QuorSymbolView(QStringLiteral("bolt.horizontal.fill"), tokens.textSecondary, 13));
    row->addWidget(quickStartTitle_);
    row->addWidget(presets, 1);
    return row;
}

void WakeHeroCard::show(const WakeHeroCardUIState& state) {
    if (shown_ == state) {
        return;
    }
    showStatus(state);
    subtitle_->setText(state.subtitle);
    mainButton_->setText(state.mainButton.title);
    mainButton_->setSymbol(state.mainButton.symbol);
    quickStartTitle_->setText(state.quickStartTitle);
    if (!shown_ || shown_->assertionBadges != state.assertionBadges) {
        showBadges(state.assertionBadges);
    }
    if (!shown_ || shown_->secondaryButtons != state.secondaryButtons) {
        showSecondaryButtons(state.secondaryButtons);
    }
    if (!shown_ || shown_->presets != state.presets) {
        showPresets(state.presets);
    }
    shown_ = state;
}

void WakeHeroCard::showStatus(const WakeHeroCardUIState& state) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const QColor color = state.isAwake ? tokens.success : tokens.textMuted;
    ring_->setSymbol(state.ringSymbol,
                     state.isAwake ? quorAccentColor(QuorProductPalette::deepAmber) : tokens.textMuted);
    statusDot_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(color.name(QColor::HexArgb)).arg(dotSide / 2));
    statusLine_->setText(state.statusLine);
    QPalette palette = statusLine_->palette();
    palette.setColor(QPalette::WindowText, color);
    statusLine_->setPalette(palette);
    statusBadge_->setVisible(state.statusBadge.has_value());
    statusBadge_->setText(state.statusBadge.value_or(QString()));
}

void WakeHeroCard::showClock(const WakeHeroClockUIState& clock) {
    headline_->setText(clock.headline);
    ring_->setArcLength(clock.arcLength);
}

void WakeHeroCard::showBadges(const std::vector<WakeAssertionBadgeUIState>& badges) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    std::vector<QWidget*> capsules;
    for (const WakeAssertionBadgeUIState& badge : badges) {
        QLabel* capsule = badge.isActive
                              ? wakeCapsule(badge.title, quorFont(11, QFont::DemiBold), tokens.success,
                                            tokens.surface2, tokens.success)
                              : wakeCapsule(badge.title, quorFont(11, QFont::Medium), tokens.textMuted,
                                            tokens.surface1, tokens.borderSubtle);
        capsule->setProperty("isActive", badge.isActive);
        capsules.push_back(capsule);
    }
    wakeReplaceWidgets(*badges_, capsules);
}

void WakeHeroCard::showSecondaryButtons(const std::vector<WakeHeroButtonUIState>& buttons) {
    std::vector<QWidget*> widgets;
    for (const WakeHeroButtonUIState& state : buttons) {
        QuorButton* button = glassButton(state);
        connect(button, &QAbstractButton::clicked, this, [this, state] { pressSecondary(state); });
        widgets.push_back(button);
    }
    wakeReplaceWidgets(*secondary_, widgets);
}

void WakeHeroCard::pressSecondary(const WakeHeroButtonUIState& button) {
    if (button.extendSeconds) {
        vm_.extendActiveSession(*button.extendSeconds);
    } else if (button.startMode) {
        vm_.startSession(*button.startMode, std::nullopt, WakeSessionOrigin::manual());
    }
}

void WakeHeroCard::showPresets(const std::vector<WakeHeroButtonUIState>& presets) {
    std::vector<QWidget*> widgets;
    for (std::size_t index = 0; index < presets.size(); ++index) {
        QuorButton* button = glassButton(presets[index]);
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (index < vm_.quickPresets().size()) {
                vm_.startPreset(vm_.quickPresets()[index]);
            }
        });
        widgets.push_back(button);
    }
    wakeReplaceWidgets(*presets_, widgets);
}

std::vector<QuorButton*> WakeHeroCard::secondaryButtons() const {
    return buttonsOf(secondary_);
}

std::vector<QuorButton*> WakeHeroCard::presetButtons() const {
    return buttonsOf(presets_);
}

}  // namespace tavigo
