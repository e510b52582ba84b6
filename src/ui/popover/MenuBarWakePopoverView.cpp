#include "ui/popover/MenuBarWakePopoverView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorDivider.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorGroundBackground.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

constexpr int popoverWidth = 320;
constexpr int presetColumns = 3;
constexpr int mainButtonSize = 34;

QHBoxLayout* bareRow(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* caption(const QColor& color) {
    QLabel* label = quorTextLabel({}, quorFont(11), color);
    label->setWordWrap(true);
    return label;
}

QuorButton* glassButton(const QString& symbol = {}) {
    auto* button = new QuorButton(QuorButtonKind::glass);
    button->setSymbol(symbol);
    return button;
}

// The pill's colours: the accent while awake, plain glass while idle.
void paintPill(QLabel* pill, bool isAwake, const QColor& accent) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const QColor fill = isAwake ? QColor(accent.red(), accent.green(), accent.blue(), 56) : tokens.surface2;
    const QColor text = isAwake ? accent : tokens.textSecondary;
    pill->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: 9px; padding: 2px 9px; }")
            .arg(fill.name(QColor::HexArgb), text.name(QColor::HexArgb)));
}

}  // namespace

MenuBarWakePopoverView::MenuBarWakePopoverView(WakeStudioViewModel& vm, MenuBarWakeActions actions,
                                               QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      actions_(std::move(actions)),
      accent_(quorAccentColor(QuorProductPalette::deepAmber)) {
    setFixedWidth(popoverWidth);
    auto* ground = new QuorGroundBackground(QuorProductPalette::deepAmber);
    auto* column = new QVBoxLayout(ground);
    column->setContentsMargins(14, 14, 14, 12);
    column->setSpacing(10);
    column->addWidget(buildHeader());
    column->addWidget(buildSessionCard());
    column->addWidget(buildPresets());
    column->addWidget(quorDivider());
    column->addWidget(buildOptions());
    column->addWidget(quorDivider());
    column->addWidget(buildFooter());
    hint_ = caption(quorGlassTokens().textSecondary);
    hint_->setObjectName(QStringLiteral("hint"));
    column->addWidget(hint_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ground);

    for (const auto signal :
         {&WakeStudioViewModel::activeSessionChanged, &WakeStudioViewModel::settingsChanged,
          &WakeStudioViewModel::languageChanged, &WakeStudioViewModel::triggersChanged,
          &WakeStudioViewModel::environmentChanged, &WakeStudioViewModel::screenLockedChanged,
          &WakeStudioViewModel::clamshellGuardStateChanged,
          &WakeStudioViewModel::clamshellAuthorizationStatusChanged}) {
        connect(&vm_, signal, this, &MenuBarWakePopoverView::render);
    }
    connect(&vm_, &WakeStudioViewModel::quickPresetsChanged, this, [this] {
        renderPresets();
        render();
    });
    connect(&vm_, &WakeStudioViewModel::nowChanged, this, &MenuBarWakePopoverView::renderStatus);
    renderPresets();
    render();
}

QWidget* MenuBarWakePopoverView::buildHeader() {
    auto* header = new QWidget;
    QHBoxLayout* row = bareRow(header, 8);
    row->addWidget(
        quorTextLabel(QStringLiteral("Tavigo"), quorFont(15, QFont::Bold), quorGlassTokens().textPrimary));
    row->addStretch();
    pill_ = quorTextLabel({}, quorFont(11, QFont::DemiBold), quorGlassTokens().textSecondary);
    pill_->setObjectName(QStringLiteral("statePill"));
    row->addWidget(pill_);
    return header;
}

QWidget* MenuBarWakePopoverView::buildSessionCard() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* card = new QuorGlassCard(10, 12);
    card->contentLayout()->setSpacing(8);

    auto* top = new QWidget;
    QHBoxLayout* row = bareRow(top, 10);
    mainButton_ = new QuorButton(QuorButtonKind::primary);
    mainButton_->setObjectName(QStringLiteral("mainButton"));
    mainButton_->setFixedSize(mainButtonSize, mainButtonSize);
    connect(mainButton_, &QAbstractButton::clicked, &vm_, &WakeStudioViewModel::toggleQuickAwake);
    row->addWidget(mainButton_);
    auto* texts = new QWidget;
    auto* textColumn = new QVBoxLayout(texts);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(2);
    auto* statusLine = new QWidget;
    QHBoxLayout* statusRow = bareRow(statusLine, 5);
    clockSymbol_ = new QuorSymbolView(QStringLiteral("clock"), tokens.textPrimary, 13);
    statusRow->addWidget(clockSymbol_);
    status_ = quorTextLabel({}, quorFont(13, QFont::DemiBold), tokens.textPrimary);
    status_->setObjectName(QStringLiteral("status"));
    statusRow->addWidget(status_, 1);
    textColumn->addWidget(statusLine);
    origin_ = caption(tokens.textSecondary);
    origin_->setObjectName(QStringLiteral("origin"));
    textColumn->addWidget(origin_);
    row->addWidget(texts, 1, Qt::AlignVCenter);
    card->contentLayout()->addWidget(top);

    sessionButtons_ = new QWidget;
    QHBoxLayout* buttons = bareRow(sessionButtons_, 6);
    for (std::size_t index = 0; index < std::size(popoverExtendSeconds); ++index) {
        QuorButton* extend = glassButton();
        extend->setText(QString::fromLatin1(popoverExtendTitles[index]));
        connect(extend, &QAbstractButton::clicked, this,
                [this, seconds = popoverExtendSeconds[index]] { vm_.extendActiveSession(seconds); });
        buttons->addWidget(extend);
        extendButtons_.push_back(extend);
    }
    buttons->addStretch();
    stopButton_ = glassButton(QStringLiteral("stop.fill"));
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    connect(stopButton_, &QAbstractButton::clicked, this,
            [this] { vm_.stopSession(WakeEndReason::manualStop); });
    buttons->addWidget(stopButton_);
    card->contentLayout()->addWidget(sessionButtons_);
    return card;
}

QWidget* MenuBarWakePopoverView::buildPresets() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    quickSessionTitle_ = quorTextLabel({}, quorFont(11, QFont::DemiBold), quorGlassTokens().textSecondary);
    column->addWidget(quickSessionTitle_);
    presetGrid_ = new QGridLayout;
    presetGrid_->setSpacing(6);
    column->addLayout(presetGrid_);
    return section;
}

QWidget* MenuBarWakePopoverView::switchRow(QLabel* title, QuorSwitch* toggle, QWidget* extra) {
    auto* row = new QWidget;
    QHBoxLayout* layout = bareRow(row, 6);
    layout->addWidget(title);
    if (extra != nullptr) {
        layout->addWidget(extra);
    }
    layout->addStretch();
    layout->addWidget(toggle);
    return row;
}

QWidget* MenuBarWakePopoverView::buildOptions() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* options = new QWidget;
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const auto title = [&tokens] {
        return quorTextLabel({}, quorFont(12.5, QFont::Medium), tokens.textPrimary);
    };

    keepDisplayTitle_ = title();
    keepDisplay_ = new QuorSwitch(accent_);
    keepDisplay_->setObjectName(QStringLiteral("keepDisplaySwitch"));
    connect(keepDisplay_, &QAbstractButton::clicked, this, [this](bool on) {
        vm_.updateActivePolicy([on](WakePowerPolicy& policy) { policy.keepDisplayAwake = on; });
        render();
    });
    column->addWidget(switchRow(keepDisplayTitle_, keepDisplay_));

    closedDisplayRow_ = new QWidget;
    closedDisplayRow_->setObjectName(QStringLiteral("closedDisplayRow"));
    auto* closedColumn = new QVBoxLayout(closedDisplayRow_);
    closedColumn->setContentsMargins(0, 0, 0, 0);
    closedColumn->setSpacing(2);
    closedDisplayTitle_ = title();
    closedDisplay_ = new QuorSwitch(accent_);
    closedDisplay_->setObjectName(QStringLiteral("closedDisplaySwitch"));
    connect(closedDisplay_, &QAbstractButton::clicked, this, [this](bool on) {
        vm_.setClosedDisplayMode(on);
        render();
    });
    closedColumn->addWidget(switchRow(closedDisplayTitle_, closedDisplay_));
    closedDisplayStatus_ = caption(tokens.textSecondary);
    closedDisplayStatus_->setObjectName(QStringLiteral("closedDisplayStatus"));
    closedColumn->addWidget(closedDisplayStatus_);
    column->addWidget(closedDisplayRow_);

    triggersTitle_ = title();
    triggers_ = new QuorSwitch(accent_);
    triggers_->setObjectName(QStringLiteral("triggersSwitch"));
    connect(triggers_, &QAbstractButton::clicked, this, &MenuBarWakePopoverView::toggleTriggers);
    batteryBadge_ = new QWidget;
    batteryBadge_->setObjectName(QStringLiteral("batteryBadge"));
    QHBoxLayout* badge = bareRow(batteryBadge_, 3);
    batterySymbol_ = new QuorSymbolView(QStringLiteral("bolt.fill"), tokens.textSecondary, 11);
    badge->addWidget(batterySymbol_);
    batteryText_ = quorTextLabel({}, quorMonospacedFont(11), tokens.textSecondary);
    badge->addWidget(batteryText_);
    column->addWidget(switchRow(triggersTitle_, triggers_, batteryBadge_));
    return options;
}

QWidget* MenuBarWakePopoverView::buildFooter() {
    auto* footer = new QWidget;
    QHBoxLayout* row = bareRow(footer, 6);
    sleepDisplayButton_ = glassButton(QStringLiteral("moon.stars"));
    connect(sleepDisplayButton_, &QAbstractButton::clicked, &vm_,
            &WakeStudioViewModel::sleepDisplayKeepSystemAwake);
    openStudioButton_ = glassButton();
    openStudioButton_->setObjectName(QStringLiteral("openStudioButton"));
    connect(openStudioButton_, &QAbstractButton::clicked, this, [this] { actions_.openStudio(); });
    quitButton_ = glassButton();
    quitButton_->setObjectName(QStringLiteral("quitButton"));
    connect(quitButton_, &QAbstractButton::clicked, this, [this] { actions_.quit(); });
    row->addWidget(sleepDisplayButton_);
    row->addStretch();
    row->addWidget(openStudioButton_);
    row->addWidget(quitButton_);
    return footer;
}

void MenuBarWakePopoverView::toggleTriggers(bool enabled) {
    vm_.updateSettings([enabled](WakeSettings& settings) { settings.triggersEnabled = enabled; });
    // Evaluating at once lets a rule's session end (or start) now rather than at the next tick.
    vm_.refreshEnvironmentAndAssertions();
    render();
}

void MenuBarWakePopoverView::renderPresets() {
    while (QLayoutItem* item = presetGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<QuickDurationPreset>& presets = vm_.quickPresets();
    for (std::size_t index = 0; index < presets.size(); ++index) {
        QuorButton* button = glassButton();
        button->setObjectName(QStringLiteral("preset%1").arg(index));
        connect(button, &QAbstractButton::clicked, this,
                [this, preset = presets[index]] { vm_.startPreset(preset); });
        presetGrid_->addWidget(button, static_cast<int>(index) / presetColumns,
                               static_cast<int>(index) % presetColumns);
    }
}

void MenuBarWakePopoverView::render() {
    state_ = makePopoverUIState(vm_);
    pill_->setText(state_.statePill);
    paintPill(pill_, state_.isAwake, accent_);
    mainButton_->setSymbol(state_.mainButtonSymbol);
    mainButton_->setToolTip(state_.mainButtonHelp);
    mainButton_->setAccessibleName(state_.mainButtonHelp);
    renderStatus();
    origin_->setVisible(state_.origin.has_value());
    origin_->setText(state_.origin.value_or(QString()));
    sessionButtons_->setVisible(state_.showsSessionButtons);
    stopButton_->setText(state_.stopTitle);
    quickSessionTitle_->setText(state_.quickSessionTitle);
    for (int index = 0; index < presetGrid_->count(); ++index) {
        static_cast<QuorButton*>(presetGrid_->itemAt(index)->widget())
            ->setText(state_.presetTitles.value(index));
    }
    keepDisplayTitle_->setText(state_.keepDisplayTitle);
    keepDisplay_->setCheckedImmediately(state_.keepDisplayOn);
    closedDisplayRow_->setVisible(state_.closedDisplay.has_value());
    if (state_.closedDisplay) {
        closedDisplayTitle_->setText(state_.closedDisplay->title);
        closedDisplay_->setCheckedImmediately(state_.closedDisplay->isOn);
        closedDisplay_->setEnabled(state_.closedDisplay->isEnabled);
        closedDisplayStatus_->setVisible(state_.closedDisplay->status.has_value());
        closedDisplayStatus_->setText(state_.closedDisplay->status.value_or(QString()));
    }
    triggersTitle_->setText(state_.triggersTitle);
    triggers_->setCheckedImmediately(state_.triggersOn);
    batteryBadge_->setVisible(state_.battery.has_value());
    if (state_.battery) {
        batterySymbol_->setSymbol(state_.battery->symbol, quorGlassTokens().textSecondary);
        batteryText_->setText(state_.battery->text);
    }
    sleepDisplayButton_->setText(state_.sleepDisplayTitle);
    openStudioButton_->setText(state_.openStudioTitle);
    quitButton_->setText(state_.quitTitle);
    hint_->setText(state_.hint);
}

void MenuBarWakePopoverView::renderStatus() {
    state_.status = makePopoverSessionStatus(vm_);
    status_->setText(state_.status.text);
    clockSymbol_->setVisible(state_.status.isCountdown);
}

}  // namespace tavigo
