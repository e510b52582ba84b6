#include "ui/triggers/WakeTriggersView.h"

#include <QHBoxLayout>

#include "kit/design/QuorButton.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "ui/triggers/DeferredLayoutClearing.h"
#include "ui/triggers/TriggerLayouts.h"
#include "ui/triggers/TriggerRecipe.h"
#include "ui/triggers/TriggerRuleCard.h"
#include "ui/triggers/TriggerRuleEditorSheet.h"
#include "ui/triggers/WrappingFlowLayout.h"

namespace tavigo {
namespace {

constexpr double cardPadding = 16;
constexpr double cardRadius = 14;

QLabel* wrappingLabel(const QString& text, const QFont& font, const QColor& color) {
    QLabel* label = quorTextLabel(text, font, color);
    label->setWordWrap(true);
    return label;
}

}  // namespace

WakeTriggersView::WakeTriggersView(WakeStudioViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), accent_(quorAccentColor(QuorProductPalette::deepAmber)) {
    auto* page = new QWidget;
    column_ = bareColumn(page, 16);
    column_->setContentsMargins(24, 20, 24, 24);
    bareColumn(this, 0)->addWidget(verticalScrollArea(page));
    build();

    connect(&viewModel_, &WakeStudioViewModel::languageChanged, this, &WakeTriggersView::build);
    connect(&viewModel_, &WakeStudioViewModel::settingsChanged, this,
            &WakeTriggersView::showAutomationSwitch);
    connect(&viewModel_, &WakeStudioViewModel::triggersChanged, this, &WakeTriggersView::showRules);
    connect(&viewModel_, &WakeStudioViewModel::snoozedTriggerUntilChanged, this,
            &WakeTriggersView::showRules);
    for (auto signal : {&WakeStudioViewModel::matchedTriggerIDsChanged,
                        &WakeStudioViewModel::activeSessionChanged, &WakeStudioViewModel::nowChanged}) {
        connect(&viewModel_, signal, this, &WakeTriggersView::showStatuses);
    }
}

QString WakeTriggersView::text(const QString& en, const QString& tr) const {
    return quorText(en, tr, viewModel_.language());
}

void WakeTriggersView::build() {
    clearLayoutDeferred(column_);
    column_->addWidget(buildHeaderCard());
    column_->addWidget(buildRecipesCard());
    rules_ = addNamedColumn(column_, QStringLiteral("ruleList"), 12);
    column_->addStretch();
    showAutomationSwitch();
    showRules();
}

QWidget* WakeTriggersView::buildHeaderCard() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    auto* row = new QWidget;
    QHBoxLayout* layout = bareRow(row, 12);
    layout->addWidget(new QuorSymbolView(QStringLiteral("bolt.badge.automatic.fill"), accent_, 24), 0,
                      Qt::AlignTop);

    auto* texts = new QWidget;
    QVBoxLayout* textLayout = bareColumn(texts, 4);
    textLayout->addWidget(quorTextLabel(text(QStringLiteral("Smart Triggers (Automatic Keep-Awake)"),
                                             QStringLiteral("Akıllı Tetikleyiciler (Otomatik Uyanıklık)")),
                                        quorFont(16, QFont::Bold), tokens.textPrimary));
    textLayout->addWidget(wrappingLabel(
        text(
            QStringLiteral(
                "Automatically keep your computer awake when power, display, app, Wi-Fi, CPU, drive, or "
                "schedule conditions match. Manual sessions always take precedence."),
            QStringLiteral(
                "Güç, harici ekran, uygulama, Wi-Fi, CPU, disk veya zaman çizelgesi koşulları "
                "sağlandığında bilgisayarı otomatik uyanık tutar. Manuel oturumlar her zaman önceliklidir.")),
        quorFont(12), tokens.textSecondary));
    layout->addWidget(texts, 1);

    layout->addWidget(
        quorTextLabel(text(QStringLiteral("Triggers Enabled"), QStringLiteral("Tetikleyiciler Aktif")),
                      quorFont(12, QFont::Medium), tokens.textPrimary),
        0, Qt::AlignVCenter);
    automationSwitch_ = new QuorSwitch(accent_);
    automationSwitch_->setObjectName(QStringLiteral("automationSwitch"));
    connect(automationSwitch_, &QAbstractButton::clicked, this, &WakeTriggersView::setAutomationEnabled);
    layout->addWidget(automationSwitch_, 0, Qt::AlignVCenter);
    auto* create = new QuorButton(QuorButtonKind::primary,
                                  text(QStringLiteral("New Trigger"), QStringLiteral("Yeni Kural")));
    create->setObjectName(QStringLiteral("newTriggerButton"));
    create->setSymbol(QStringLiteral("plus"));
    connect(create, &QAbstractButton::clicked, this,
            [this] { openEditor({.editingRule = {}, .isCreatingNew = true}); });
    layout->addWidget(create, 0, Qt::AlignVCenter);
    card->contentLayout()->addWidget(row);
    return card;
}

QWidget* WakeTriggersView::buildRecipesCard() {
    auto* card = new QuorGlassCard(cardPadding, cardRadius);
    card->contentLayout()->setSpacing(10);
    card->contentLayout()->addWidget(quorTextLabel(
        text(QStringLiteral("One-Click Trigger Recipes"), QStringLiteral("Tek Tık Hazır Kural Şablonları")),
        quorFont(13, QFont::DemiBold), quorGlassTokens().textPrimary));
    auto* buttons = new QWidget;
    auto* layout = new WrappingFlowLayout(8, 8, buttons);
    for (std::size_t index = 0; index < triggerRecipes().size(); ++index) {
        const TriggerRecipe& recipe = triggerRecipes()[index];
        auto* button = new QuorButton(QuorButtonKind::glass, recipe.buttonText(viewModel_.language()));
        button->setObjectName(QStringLiteral("recipe%1").arg(index));
        button->setSymbol(QString::fromUtf8(recipe.symbol));
        connect(button, &QAbstractButton::clicked, this, [this, &recipe] {
            viewModel_.addTrigger(recipe.rule(QUuid::createUuid(), viewModel_.language()));
        });
        layout->addWidget(button);
    }
    card->contentLayout()->addWidget(buttons);
    return card;
}

QWidget* WakeTriggersView::buildEmptyState() const {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* card = new QuorGlassCard(cardPadding * 2, cardRadius);
    card->setObjectName(QStringLiteral("emptyRules"));
    QVBoxLayout* layout = card->contentLayout();
    layout->setSpacing(6);
    layout->addWidget(new QuorSymbolView(QStringLiteral("bolt.slash"), tokens.textMuted, 28), 0,
                      Qt::AlignHCenter);
    QLabel* title = quorTextLabel(
        text(QStringLiteral("No trigger rules yet."), QStringLiteral("Henüz tetikleyici kuralı yok.")),
        quorFont(13, QFont::DemiBold), tokens.textSecondary);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(
        quorTextLabel(
            text(QStringLiteral("Create a custom rule or pick a one-click recipe above."),
                 QStringLiteral("Yukarıdan yeni bir kural ekleyin veya hazır şablonlardan birini seçin.")),
            quorFont(11.5), tokens.textMuted),
        0, Qt::AlignHCenter);
    return card;
}

TriggerRuleCard* WakeTriggersView::buildRuleCard(const WakeTriggerRule& rule) {
    const QUuid id = rule.id;
    auto* card =
        new TriggerRuleCard(TriggerRuleCardUIState::make(rule, viewModel_.snoozedTriggerUntil().contains(id),
                                                         viewModel_.language()),
                            viewModel_.language(), accent_);
    connect(card, &TriggerRuleCard::enableToggled, this, [this, id] { viewModel_.toggleTriggerEnabled(id); });
    connect(card, &TriggerRuleCard::editRequested, this,
            [this, rule] { openEditor({.editingRule = rule, .isCreatingNew = false}); });
    connect(card, &TriggerRuleCard::deleteRequested, this, [this, id] { viewModel_.deleteTrigger(id); });
    connect(card, &TriggerRuleCard::unsnoozeRequested, this,
            [this, id] { viewModel_.clearTriggerSnooze(id); });
    return card;
}

void WakeTriggersView::showRules() {
    clearLayoutDeferred(rules_);
    cards_.clear();
    if (viewModel_.triggers().empty()) {
        rules_->addWidget(buildEmptyState());
        return;
    }
    for (const WakeTriggerRule& rule : viewModel_.triggers()) {
        cards_.push_back(buildRuleCard(rule));
        rules_->addWidget(cards_.back());
    }
    showStatuses();
}

void WakeTriggersView::showStatuses() {
    const TriggerStatusContext context = TriggerStatusContext::of(viewModel_);
    const std::vector<WakeTriggerRule>& rules = viewModel_.triggers();
    for (std::size_t index = 0; index < cards_.size() && index < rules.size(); ++index) {
        cards_[index]->setStatusPill(
            triggerStatusPill(triggerRuleStatus(rules[index], context), viewModel_.language()));
    }
}

void WakeTriggersView::showAutomationSwitch() {
    automationSwitch_->setCheckedImmediately(viewModel_.settings().triggersEnabled);
}

void WakeTriggersView::setAutomationEnabled(bool enabled) {
    viewModel_.updateSettings([enabled](WakeSettings& settings) { settings.triggersEnabled = enabled; });
    viewModel_.refreshEnvironmentAndAssertions();
}

void WakeTriggersView::openEditor(WakeTriggersUIState state) {
    if (sheet_) {
        return;
    }
    uiState_ = std::move(state);
    const bool isEditing = uiState_.editingRule.has_value();
    sheet_ = new TriggerRuleEditorSheet(
        viewModel_, uiState_.editingRule,
        [this, isEditing](const WakeTriggerRule& rule) {
            if (isEditing) {
                viewModel_.updateTrigger(rule);
            } else {
                viewModel_.addTrigger(rule);
            }
        },
        window());
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet_, &QDialog::finished, this, [this] { uiState_ = {}; });
    sheet_->open();
}

}  // namespace tavigo
