#include "ui/settings/WakeSettingsView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorClearScrollArea.h"
#include "kit/design/QuorDivider.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorLanguagePicker.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "kit/design/QuorVersionAndLogsSheet.h"
#include "ui/settings/WakeSettingsStepper.h"

namespace tavigo {
namespace {

constexpr int rightClickPickerWidth = 260;
constexpr int durationPickerWidth = 140;
constexpr int languagePickerWidth = 220;

// The pickers in the glass look, their lists on the ground's dark tone.
QString pickerStyle() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return QStringLiteral(
               "QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 7px;"
               " padding: 3px 8px; }"
               "QComboBox::drop-down { border: none; width: 18px; }"
               "QComboBox QAbstractItemView { background: %4; color: %2; selection-background-color: %5;"
               " border: 1px solid %3; }")
        .arg(tokens.surface2.name(QColor::HexArgb), tokens.textPrimary.name(QColor::HexArgb),
             tokens.borderSubtle.name(QColor::HexArgb),
             quorGroundStops(QuorProductPalette::deepAmber)[2].name(),
             quorAccentColor(QuorProductPalette::deepAmber).name());
}

// A row of widgets without margins, centred on one line. The widget at `stretchAt` takes the free
// space; without one the free space trails.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing, int stretchAt = -1) {
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    int position = 0;
    for (QWidget* widget : widgets) {
        if (widget != nullptr) {
            layout->addWidget(widget, position == stretchAt ? 1 : 0, Qt::AlignVCenter);
        }
        ++position;
    }
    if (stretchAt < 0) {
        layout->addStretch();
    }
    return container;
}

QLabel* rowTitle() {
    QLabel* label = quorTextLabel({}, quorFont(12.5), quorGlassTokens().textPrimary);
    label->setWordWrap(true);
    return label;
}

QLabel* captionLabel(QFont::Weight weight = QFont::DemiBold) {
    return quorTextLabel({}, quorFont(11, weight), quorGlassTokens().textSecondary);
}

QComboBox* picker(const QString& name, int width) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setFixedWidth(width);
    box->setStyleSheet(pickerStyle());
    return box;
}

// Replaces a picker's texts, keeping its items and showing `index` (none: an empty choice).
void showChoices(QComboBox* box, const QStringList& texts, std::optional<int> index) {
    const QSignalBlocker blocker(box);
    if (box->count() != texts.size()) {
        box->clear();
        box->addItems(texts);
    }
    for (int each = 0; each < texts.size(); ++each) {
        box->setItemText(each, texts[each]);
    }
    box->setCurrentIndex(index.value_or(-1));
}

}  // namespace

WakeSettingsView::WakeSettingsView(WakeStudioViewModel& vm, QWidget* parent)
    : QWidget(parent), vm_(vm), accent_(quorAccentColor(QuorProductPalette::deepAmber)) {
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(22, 22, 22, 22);
    columnLayout->setSpacing(18);
    columnLayout->addWidget(buildStartupCard());
    columnLayout->addWidget(buildSafetyCard());
    columnLayout->addWidget(buildShortcutsCard());
    columnLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quorClearScrollArea(column));

    for (const auto signal : {&WakeStudioViewModel::settingsChanged, &WakeStudioViewModel::languageChanged,
                              &WakeStudioViewModel::launchAtLoginChanged,
                              &WakeStudioViewModel::clamshellAuthorizationStatusChanged,
                              &WakeStudioViewModel::updatingClamshellAuthorizationChanged}) {
        connect(&vm_, signal, this, &WakeSettingsView::render);
    }
    render();
}

QWidget* WakeSettingsView::addToggle(const QString& name, WakeSettingsToggle WakeSettingsUIState::*field,
                                     std::function<void(bool)> write, QWidget* extra) {
    QLabel* title = rowTitle();
    auto* toggle = new QuorSwitch(accent_);
    toggle->setObjectName(name);
    connect(toggle, &QAbstractButton::clicked, this, [this, write = std::move(write)](bool isOn) {
        write(isOn);
        // A refused change leaves the controller as it was: show its real state again.
        render();
    });
    toggles_.push_back({title, toggle, field});
    return row({title, extra, toggle}, 8, 0);
}

QWidget* WakeSettingsView::addSettingToggle(const QString& name,
                                            WakeSettingsToggle WakeSettingsUIState::*field,
                                            bool WakeSettings::*setting, QWidget* extra) {
    return addToggle(
        name, field,
        [this, setting](bool isOn) {
            vm_.updateSettings([setting, isOn](WakeSettings& settings) { settings.*setting = isOn; });
        },
        extra);
}

QuorGlassCard* WakeSettingsView::titledCard(const QString& symbol, QString WakeSettingsUIState::*title,
                                            int spacing, QWidget* trailing) {
    auto* card = new QuorGlassCard(18, 16);
    card->contentLayout()->setSpacing(spacing);
    QLabel* titleLabel = quorTextLabel({}, quorFont(14, QFont::DemiBold), quorGlassTokens().textPrimary);
    labels_.emplace_back(titleLabel, title);
    card->contentLayout()->addWidget(
        row({new QuorSymbolView(symbol, accent_, 15), titleLabel, trailing}, 8, 1));
    return card;
}

QWidget* WakeSettingsView::buildStartupCard() {
    QuorGlassCard* startup =
        titledCard(QStringLiteral("menubar.rectangle"), &WakeSettingsUIState::startupTitle, 14);
    QVBoxLayout* content = startup->contentLayout();

    QLabel* themeCaption = captionLabel();
    labels_.emplace_back(themeCaption, &WakeSettingsUIState::themeCaption);
    content->addWidget(themeCaption);
    content->addWidget(buildThemeRow());
    content->addWidget(addSettingToggle(QStringLiteral("countdownSwitch"), &WakeSettingsUIState::countdown,
                                        &WakeSettings::showCountdownInMenuBar));
    content->addWidget(addToggle(QStringLiteral("hideTaskbarEntrySwitch"),
                                 &WakeSettingsUIState::hideTaskbarEntry,
                                 [this](bool hide) { vm_.setHideDockIcon(hide); }));
    content->addWidget(addSettingToggle(QStringLiteral("startInTraySwitch"),
                                        &WakeSettingsUIState::startInTray,
                                        &WakeSettings::startInMenuBarOnly));

    QLabel* rightClickCaption = captionLabel(QFont::Normal);
    labels_.emplace_back(rightClickCaption, &WakeSettingsUIState::rightClickCaption);
    rightClick_ = picker(QStringLiteral("rightClickPicker"), rightClickPickerWidth);
    connect(rightClick_, &QComboBox::activated, this, [this](int index) {
        vm_.updateSettings([action = settingsRightClickActions.at(index)](WakeSettings& settings) {
            settings.menuBarRightClickAction = action;
        });
    });
    content->addWidget(rightClickCaption);
    content->addWidget(row({rightClick_}, 0));
    content->addWidget(addToggle(QStringLiteral("launchAtLoginSwitch"), &WakeSettingsUIState::launchAtLogin,
                                 [this](bool enabled) { vm_.setLaunchAtLogin(enabled); }));
    content->addWidget(addSettingToggle(QStringLiteral("sessionOnLaunchSwitch"),
                                        &WakeSettingsUIState::sessionOnLaunch,
                                        &WakeSettings::startSessionOnLaunch));
    content->addWidget(buildDurationRow());
    return startup;
}

QWidget* WakeSettingsView::buildThemeRow() {
    auto* buttons = new QWidget;
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const MenuBarIconTheme theme : allCases<MenuBarIconTheme>()) {
        auto* button = new QuorButton(QuorButtonKind::glass);
        button->setObjectName(QStringLiteral("theme_") + enumToString(theme));
        connect(button, &QAbstractButton::clicked, this, [this, theme] {
            vm_.updateSettings([theme](WakeSettings& settings) { settings.menuBarIconTheme = theme; });
        });
        layout->addWidget(button);
        themeButtons_.push_back(button);
    }
    layout->addStretch();
    // The buttons keep to the top; the space below is for the scroll bar when the row is too wide.
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    buttons->setAutoFillBackground(false);
    scroll->setWidget(buttons);
    scroll->setFixedHeight(buttons->sizeHint().height() + 14);
    return scroll;
}

QWidget* WakeSettingsView::buildDurationRow() {
    QLabel* durationCaption = captionLabel(QFont::Normal);
    labels_.emplace_back(durationCaption, &WakeSettingsUIState::durationCaption);
    duration_ = picker(QStringLiteral("durationPicker"), durationPickerWidth);
    connect(duration_, &QComboBox::activated, this, [this](int index) {
        const int minutes = settingsDurationMinutes.at(index);
        vm_.updateSettings(
            [minutes](WakeSettings& settings) { settings.defaultQuickDurationSeconds = minutes * 60.0; });
    });
    QLabel* languageCaption = captionLabel(QFont::Normal);
    labels_.emplace_back(languageCaption, &WakeSettingsUIState::languageCaption);
    if (QuorLanguagePreference* preference = vm_.languagePreference()) {
        languagePicker_ = new QuorLanguagePicker(*preference, vm_.language());
        languagePicker_->setShowTitle(false);
        languagePicker_->setFixedWidth(languagePickerWidth);
        languagePicker_->menu()->setStyleSheet(pickerStyle());
        // Every open view and the tray redraw from the controller's language change.
        connect(languagePicker_, &QuorLanguagePicker::languageChosen, &vm_,
                &WakeStudioViewModel::setLanguage);
    }
    return row({durationCaption, duration_, languageCaption, languagePicker_}, 8);
}

QWidget* WakeSettingsView::buildSafetyCard() {
    QuorGlassCard* safety =
        titledCard(QStringLiteral("shield.checkered"), &WakeSettingsUIState::safetyTitle, 12);
    QVBoxLayout* content = safety->contentLayout();

    batteryStepper_ = new WakeSettingsStepper(batteryGuardRange);
    batteryStepper_->setObjectName(QStringLiteral("batteryGuardStepper"));
    connect(batteryStepper_, &WakeSettingsStepper::stepped, this, [this](int percent) {
        vm_.updateSettings(
            [percent](WakeSettings& settings) { settings.batteryGuardMinimumPercent = percent; });
    });
    content->addWidget(addSettingToggle(QStringLiteral("batteryGuardSwitch"),
                                        &WakeSettingsUIState::batteryGuard,
                                        &WakeSettings::batteryGuardEnabled, batteryStepper_));
    content->addWidget(addSettingToggle(QStringLiteral("thermalGuardSwitch"),
                                        &WakeSettingsUIState::thermalGuard,
                                        &WakeSettings::thermalGuardEnabled));
    content->addWidget(addSettingToggle(QStringLiteral("pauseWhenLockedSwitch"),
                                        &WakeSettingsUIState::pauseWhenLocked,
                                        &WakeSettings::pauseSessionWhenScreenLocked));

    QLabel* snooze = captionLabel(QFont::Normal);
    labels_.emplace_back(snooze, &WakeSettingsUIState::snoozeText);
    snoozeStepper_ = new WakeSettingsStepper(snoozeRange);
    snoozeStepper_->setObjectName(QStringLiteral("snoozeStepper"));
    connect(snoozeStepper_, &WakeSettingsStepper::stepped, this, [this](int minutes) {
        vm_.updateSettings(
            [minutes](WakeSettings& settings) { settings.manualStopTriggerSnoozeMinutes = minutes; });
    });
    content->addWidget(row({snooze, snoozeStepper_}, 8, 0));
    content->addWidget(quorDivider());
    content->addWidget(buildPermissionBlock());
    content->addWidget(quorDivider());
    content->addWidget(addSettingToggle(QStringLiteral("notificationsSwitch"),
                                        &WakeSettingsUIState::notifications,
                                        &WakeSettings::notificationsEnabled));
    content->addWidget(addSettingToggle(QStringLiteral("soundEffectsSwitch"),
                                        &WakeSettingsUIState::soundEffects,
                                        &WakeSettings::soundEffectsEnabled));
    return safety;
}

QWidget* WakeSettingsView::buildPermissionBlock() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    permissionSymbol_ = new QuorSymbolView(QStringLiteral("key.fill"), accent_, 12);
    permissionTitle_ = quorTextLabel({}, quorFont(12.5, QFont::DemiBold), tokens.textPrimary);
    layout->addWidget(row({permissionSymbol_, permissionTitle_}, 6));
    permissionDescription_ = quorTextLabel({}, quorFont(10.5), tokens.textSecondary);
    permissionDescription_->setObjectName(QStringLiteral("permissionDescription"));
    permissionDescription_->setWordWrap(true);
    layout->addWidget(permissionDescription_);
    permissionButton_ = new QuorButton(QuorButtonKind::glass);
    permissionButton_->setObjectName(QStringLiteral("permissionButton"));
    connect(permissionButton_, &QAbstractButton::clicked, this, [this] {
        if (state_.permission.isAuthorized) {
            vm_.revokeClamshellAuthorization();
        } else {
            vm_.authorizeClamshellPermissionNow();
        }
    });
    layout->addWidget(row({permissionButton_}, 0));
    return block;
}

QWidget* WakeSettingsView::buildShortcutsCard() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    versionLogsButton_ = new QuorButton(QuorButtonKind::glass);
    versionLogsButton_->setObjectName(QStringLiteral("versionLogsButton"));
    versionLogsButton_->setSymbol(QStringLiteral("doc.text.magnifyingglass"));
    connect(versionLogsButton_, &QAbstractButton::clicked, this, [this] { setShowVersionLogs(true); });
    QuorGlassCard* shortcuts =
        titledCard(QStringLiteral("keyboard"), &WakeSettingsUIState::shortcutsTitle, 12, versionLogsButton_);
    QVBoxLayout* content = shortcuts->contentLayout();

    for (std::size_t index = 0; index < 3; ++index) {
        QLabel* action = rowTitle();
        QLabel* keys = quorTextLabel({}, quorMonospacedFont(11.5, QFont::Bold), tokens.textPrimary);
        keys->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 5px; padding: 2px 7px; }")
                                .arg(tokens.surface2.name(QColor::HexArgb)));
        keys->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        content->addWidget(row({action, keys}, 8, 0));
        shortcutRows_.emplace_back(action, keys);
    }
    shortcutsUnavailable_ = quorTextLabel({}, quorFont(11), tokens.warning);
    shortcutsUnavailable_->setObjectName(QStringLiteral("shortcutsUnavailable"));
    shortcutsUnavailable_->setWordWrap(true);
    content->addWidget(shortcutsUnavailable_);
    content->addWidget(quorDivider());
    QLabel* urlCaption = captionLabel();
    labels_.emplace_back(urlCaption, &WakeSettingsUIState::urlCaption);
    content->addWidget(urlCaption);
    QLabel* urlLine = quorTextLabel({}, quorMonospacedFont(10.5), tokens.textMuted);
    urlLine->setWordWrap(true);
    urlLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labels_.emplace_back(urlLine, &WakeSettingsUIState::urlLine);
    content->addWidget(urlLine);
    return shortcuts;
}

void WakeSettingsView::setShowVersionLogs(bool show) {
    if (show == showVersionLogs()) {
        return;
    }
    if (!show) {
        sheet_->reject();
        return;
    }
    QuorAppLogger* logger = vm_.logger();
    sheet_ = new QuorVersionAndLogsSheet(
        versionLogsSheetSize, QStringLiteral("Tavigo"), QuorAppVersion::current(),
        logger != nullptr ? *logger : QuorAppLogger::shared(QStringLiteral("Tavigo")),
        QuorProductPalette::deepAmber, vm_.language(), this);
    connect(sheet_, &QDialog::finished, this, [this] { sheet_ = nullptr; });
    sheet_->open();
}

void WakeSettingsView::render() {
    state_ = makeSettingsUIState(vm_);
    for (const auto& [label, field] : labels_) {
        label->setText(state_.*field);
    }
    for (const ToggleRow& each : toggles_) {
        each.title->setText((state_.*each.field).title);
        each.toggle->setCheckedImmediately((state_.*each.field).isOn);
    }
    for (std::size_t index = 0; index < themeButtons_.size(); ++index) {
        const WakeSettingsThemeChoice& choice = state_.themes.at(index);
        themeButtons_[index]->setSymbol(choice.symbol);
        themeButtons_[index]->setText(choice.name);
        themeButtons_[index]->setActive(choice.isCurrent);
    }
    showChoices(rightClick_, state_.rightClickChoices, state_.rightClickIndex);
    showChoices(duration_, state_.durationChoices, state_.durationIndex);
    if (languagePicker_ != nullptr) {
        languagePicker_->setLanguage(vm_.language());
    }
    batteryStepper_->setValue(state_.batteryGuardPercent);
    batteryStepper_->setEnabled(state_.batteryGuard.isOn);
    snoozeStepper_->setValue(state_.snoozeMinutes);
    const QuorGlassTokens& tokens = quorGlassTokens();
    permissionSymbol_->setSymbol(state_.permission.symbol,
                                 state_.permission.isAuthorized ? tokens.success : accent_);
    permissionTitle_->setText(state_.permission.title);
    permissionDescription_->setText(state_.permission.description);
    permissionButton_->setText(state_.permission.buttonTitle);
    permissionButton_->setEnabled(state_.permission.isButtonEnabled);
    versionLogsButton_->setText(state_.versionLogsTitle);
    renderShortcuts();
}

void WakeSettingsView::renderShortcuts() {
    for (std::size_t index = 0; index < shortcutRows_.size(); ++index) {
        shortcutRows_[index].first->setText(state_.shortcuts.at(index).action);
        shortcutRows_[index].second->setText(state_.shortcuts.at(index).keys);
    }
    shortcutsUnavailable_->setVisible(state_.shortcutsUnavailable.has_value());
    shortcutsUnavailable_->setText(state_.shortcutsUnavailable.value_or(QString()));
}

}  // namespace tavigo
