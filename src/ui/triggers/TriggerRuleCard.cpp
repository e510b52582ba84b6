#include "ui/triggers/TriggerRuleCard.h"

#include <QHBoxLayout>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/triggers/FlowConditionChips.h"
#include "ui/triggers/GlassInputStyle.h"
#include "ui/triggers/TriggerLayouts.h"

namespace tavigo {
namespace {

constexpr double cardPadding = 14;
constexpr double cardRadius = 12;

QuorButton* iconButton(const QString& objectName, const QString& symbol) {
    auto* button = new QuorButton(QuorButtonKind::glass);
    button->setObjectName(objectName);
    button->setSymbol(symbol);
    return button;
}

QLabel* capsuleLabel(const QString& text, const QFont& font, const QColor& color, const QColor& fill) {
    QLabel* label = quorTextLabel(text, font, color);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 1px 7px; }")
                             .arg(cssColor(fill)));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

}  // namespace

TriggerRuleCard::TriggerRuleCard(const TriggerRuleCardUIState& state, QuorLanguage language,
                                 const QColor& accent, QWidget* parent)
    : QuorGlassCard(cardPadding, cardRadius, parent) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    setObjectName(QStringLiteral("ruleCard"));
    contentLayout()->setSpacing(8);
    contentLayout()->addWidget(titleRow(state, accent));
    contentLayout()->addWidget(
        quorTextLabel(state.logicText, quorFont(11, QFont::Medium), tokens.textSecondary));
    contentLayout()->addWidget(new FlowConditionChips(state.chips, accent));
    contentLayout()->addWidget(policyRow(state, language));
}

QWidget* TriggerRuleCard::titleRow(const TriggerRuleCardUIState& state, const QColor& accent) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* row = new QWidget;
    QHBoxLayout* layout = bareRow(row, 8);
    QLabel* name = quorTextLabel(state.name, quorFont(14, QFont::DemiBold),
                                 state.isEnabled ? tokens.textPrimary : tokens.textMuted);
    name->setObjectName(QStringLiteral("ruleName"));
    layout->addWidget(name, 0, Qt::AlignVCenter);
    pill_ = capsuleLabel({}, quorFont(9.5, QFont::Bold), tokens.textPrimary, Qt::transparent);
    pill_->setObjectName(QStringLiteral("statusPill"));
    pill_->hide();
    layout->addWidget(pill_, 0, Qt::AlignVCenter);
    QLabel* priority = capsuleLabel(state.priorityBadge, quorMonospacedFont(10, QFont::Bold),
                                    tokens.textSecondary, tokens.surface2);
    priority->setObjectName(QStringLiteral("priorityBadge"));
    layout->addWidget(priority, 0, Qt::AlignVCenter);
    layout->addStretch();

    auto* enabled = new QuorSwitch(accent);
    enabled->setObjectName(QStringLiteral("ruleEnabledSwitch"));
    enabled->setCheckedImmediately(state.isEnabled);
    connect(enabled, &QAbstractButton::clicked, this, &TriggerRuleCard::enableToggled);
    layout->addWidget(enabled, 0, Qt::AlignVCenter);
    QuorButton* edit = iconButton(QStringLiteral("editRuleButton"), QStringLiteral("pencil"));
    connect(edit, &QAbstractButton::clicked, this, &TriggerRuleCard::editRequested);
    layout->addWidget(edit, 0, Qt::AlignVCenter);
    QuorButton* remove = iconButton(QStringLiteral("deleteRuleButton"), QStringLiteral("trash"));
    connect(remove, &QAbstractButton::clicked, this, &TriggerRuleCard::deleteRequested);
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    return row;
}

QWidget* TriggerRuleCard::policyRow(const TriggerRuleCardUIState& state, QuorLanguage language) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* row = new QWidget;
    QHBoxLayout* layout = bareRow(row, 6);
    layout->addWidget(new QuorSymbolView(state.policySymbol, tokens.textSecondary, 12), 0, Qt::AlignVCenter);
    layout->addWidget(quorTextLabel(state.policyText, quorFont(11), tokens.textSecondary), 0,
                      Qt::AlignVCenter);
    if (state.graceText) {
        layout->addSpacing(10);
        layout->addWidget(new QuorSymbolView(QStringLiteral("hourglass"), tokens.textSecondary, 12), 0,
                          Qt::AlignVCenter);
        layout->addWidget(quorTextLabel(*state.graceText, quorFont(11), tokens.textSecondary), 0,
                          Qt::AlignVCenter);
    }
    layout->addStretch();
    if (state.offersUnsnooze) {
        auto* unsnooze = new QuorButton(
            QuorButtonKind::glass,
            quorText(QStringLiteral("Unsnooze"), QStringLiteral("Ertelemeyi Kaldır"), language));
        unsnooze->setObjectName(QStringLiteral("unsnoozeButton"));
        connect(unsnooze, &QAbstractButton::clicked, this, &TriggerRuleCard::unsnoozeRequested);
        layout->addWidget(unsnooze, 0, Qt::AlignVCenter);
    }
    return row;
}

void TriggerRuleCard::setStatusPill(const std::optional<TriggerStatusPill>& pill) {
    // Called on every tick of the clock; a new style sheet is only worth its cost on a change.
    if (pill == shownPill_) {
        return;
    }
    shownPill_ = pill;
    pill_->setVisible(pill.has_value());
    if (!pill) {
        return;
    }
    QColor fill = pill->color;
    fill.setAlphaF(0.18);
    pill_->setText(pill->text);
    pill_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 1px 7px; }")
            .arg(cssColor(pill->color), cssColor(fill)));
}

std::optional<QString> TriggerRuleCard::statusText() const {
    return pill_->isHidden() ? std::nullopt : std::optional<QString>(pill_->text());
}

}  // namespace tavigo
