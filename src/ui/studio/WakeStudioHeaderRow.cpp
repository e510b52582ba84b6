#include "ui/studio/WakeStudioHeaderRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductMark.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/design/QuorVersionBadgeButton.h"
#include "ui/studio/WakeStudioTabInfo.h"

namespace tavigo {
namespace {

constexpr QuorProductPalette studioPalette = QuorProductPalette::deepAmber;

void showButton(QuorButton& button, const WakeStudioHeaderButtonUIState& state) {
    button.setText(state.title);
    button.setSymbol(state.symbol);
    button.setToolTip(state.help);
}

}  // namespace

WakeStudioHeaderRow::WakeStudioHeaderRow(WakeStudioViewModel& vm, QuorFeedbackSetup feedback, QWidget* parent)
    : QWidget(parent), vm_(vm) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(buildBrand(std::move(feedback)));
    row->addSpacing(14);
    for (const WakeStudioTabInfo& info : wakeStudioTabs()) {
        auto* button = new QuorButton(QuorButtonKind::glass);
        button->setObjectName(QStringLiteral("tab-") + info.titleEN);
        connect(button, &QAbstractButton::clicked, this, [this, tab = info.tab] { vm_.setSelectedTab(tab); });
        tabButtons_.push_back(button);
        row->addWidget(button);
    }
    row->addStretch();
    sleepDisplayButton_ = new QuorButton(QuorButtonKind::glass);
    connect(sleepDisplayButton_, &QAbstractButton::clicked, this,
            [this] { vm_.sleepDisplayKeepSystemAwake(); });
    row->addWidget(sleepDisplayButton_);
    keepAwakeButton_ = new QuorButton(QuorButtonKind::primary);
    connect(keepAwakeButton_, &QAbstractButton::clicked, this, [this] { vm_.toggleQuickAwake(); });
    row->addWidget(keepAwakeButton_);
}

QWidget* WakeStudioHeaderRow::buildBrand(QuorFeedbackSetup feedback) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* brand = new QWidget;
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(quorTextLabel(QStringLiteral("Tavigo"), quorFont(15, QFont::Bold), tokens.textPrimary));
    subtitleLabel_ = quorTextLabel(QString(), quorFont(10.5, QFont::Medium), tokens.textSecondary);
    names->addWidget(subtitleLabel_);
    badgeRow_ = new QHBoxLayout;
    badgeRow_->setSpacing(5);
    feedbackButton_ = new QuorFeedbackButton(QStringLiteral("Tavigo"), std::move(feedback));
    badgeRow_->addWidget(feedbackButton_);
    auto* layout = new QHBoxLayout(brand);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new QuorProductMark(studioPalette, 30));
    layout->addLayout(names);
    layout->addLayout(badgeRow_);
    return brand;
}

QuorButton* WakeStudioHeaderRow::tabButton(WakeStudioTab tab) const {
    return tabButtons_.at(static_cast<std::size_t>(tab));
}

void WakeStudioHeaderRow::show(const WakeStudioShellUIState& state) {
    subtitleLabel_->setText(state.subtitle);
    if (badgeLanguage_ != state.language) {
        replaceVersionBadge(state.language);
    }
    feedbackButton_->setLanguage(state.language);
    for (const WakeStudioTabButtonUIState& tab : state.tabs) {
        QuorButton* button = tabButton(tab.tab);
        button->setText(tab.title);
        button->setSymbol(tab.symbol);
        button->setActive(tab.isSelected);
    }
    showButton(*sleepDisplayButton_, state.sleepDisplay);
    showButton(*keepAwakeButton_, state.keepAwake);
}

// The badge's tooltip and sheet are in the language it was made with, so a language change makes
// a new one.
void WakeStudioHeaderRow::replaceVersionBadge(QuorLanguage language) {
    auto* badge = new QuorVersionBadgeButton(QStringLiteral("Tavigo"), QuorAppVersion::current(), nullptr,
                                             studioPalette, language, false);
    if (versionBadge_ != nullptr) {
        badgeRow_->replaceWidget(versionBadge_, badge);
        versionBadge_->deleteLater();
    } else {
        badgeRow_->insertWidget(0, badge);
    }
    versionBadge_ = badge;
    badgeLanguage_ = language;
}

}  // namespace tavigo
