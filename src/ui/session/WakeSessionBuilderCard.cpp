#include "ui/session/WakeSessionBuilderCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/session/WakeDashboardPieces.h"
#include "ui/triggers/WrappingFlowLayout.h"

namespace tavigo {
namespace {

constexpr int sliderWidth = 150;

std::size_t slot(CustomModeSelection mode) {
    return static_cast<std::size_t>(mode);
}

QHBoxLayout* inputRow() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    return row;
}

QLabel* inputLabel(const QString& text) {
    return quorTextLabel(text, quorFont(12, QFont::Medium), quorGlassTokens().textSecondary);
}

}  // namespace

WakeSessionBuilderCard::WakeSessionBuilderCard(WakeStudioViewModel& vm, WakeFileDialogHook& files,
                                               QWidget* parent)
    : QuorGlassCard(18, 16, parent), vm_(vm), files_(files), state_(WakeDashboardUIState::fresh(vm.now())) {
    retitle();
}

void WakeSessionBuilderCard::retitle() {
    texts_ = wakeBuilderInputTexts(vm_.language());
    QWidget* content = buildContent();
    if (content_ != nullptr) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    contentLayout()->addWidget(content_);
    select(state_.selectedBuilderMode);
    showRunningApps();
}

QWidget* WakeSessionBuilderCard::buildContent() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(wakeCardHeading(QStringLiteral("slider.vertical.3"), texts_.title));
    column->addWidget(buildPills());
    panels_ = new QStackedWidget;
    panels_->addWidget(buildPanel(CustomModeSelection::duration, buildDurationInputs()));
    panels_->addWidget(buildPanel(CustomModeSelection::untilTime, buildUntilTimeInputs()));
    panels_->addWidget(buildPanel(CustomModeSelection::whileApp, buildWhileAppInputs()));
    panels_->addWidget(buildPanel(CustomModeSelection::whileFile, buildWhileFileInputs()));
    panels_->addWidget(buildPanel(CustomModeSelection::untilBattery, buildUntilBatteryInputs()));
    column->addWidget(panels_);
    return content;
}

// The mode pills take a second line where their titles are too long for one.
QWidget* WakeSessionBuilderCard::buildPills() {
    auto* pills = new QWidget;
    auto* row = new WrappingFlowLayout(6, 6, pills);
    row->setContentsMargins(0, 0, 0, 0);
    for (const CustomModeSelection mode : customModeSelections) {
        const WakeBuilderModeTexts texts = wakeBuilderModeTexts(mode, vm_.language());
        auto* pill = new QuorButton(QuorButtonKind::glass, texts.pill);
        pill->setSymbol(texts.symbol);
        connect(pill, &QAbstractButton::clicked, this, [this, mode] { select(mode); });
        pills_[slot(mode)] = pill;
        row->addWidget(pill);
    }
    return pills;
}

QWidget* WakeSessionBuilderCard::buildPanel(CustomModeSelection mode, QLayout* inputs) {
    const WakeBuilderModeTexts texts = wakeBuilderModeTexts(mode, vm_.language());
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    QLabel* description = quorTextLabel(texts.description, quorFont(12), quorGlassTokens().textSecondary);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addLayout(inputs);
    auto* start = new QuorButton(QuorButtonKind::primary, texts.startTitle);
    connect(start, &QAbstractButton::clicked, this, &WakeSessionBuilderCard::start);
    startButtons_[slot(mode)] = start;
    column->addWidget(start, 0, Qt::AlignLeft);
    column->addStretch();
    return panel;
}

QSpinBox* WakeSessionBuilderCard::stepper(int minimum, int maximum, int step, int value,
                                          const QString& prefix, const QString& suffix) const {
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    box->setPrefix(prefix);
    box->setSuffix(suffix);
    box->setFont(quorFont(12.5, QFont::Medium));
    return box;
}

QLayout* WakeSessionBuilderCard::buildDurationInputs() {
    hours_ = stepper(0, WakeDashboardUIState::hoursMaximum, 1, state_.customHours, texts_.hoursPrefix);
    connect(hours_, &QSpinBox::valueChanged, this, [this](int value) { state_.customHours = value; });
    minutes_ = stepper(0, WakeDashboardUIState::minutesMaximum, WakeDashboardUIState::minutesStep,
                       state_.customMinutes, texts_.minutesPrefix);
    connect(minutes_, &QSpinBox::valueChanged, this, [this](int value) { state_.customMinutes = value; });
    QHBoxLayout* row = inputRow();
    row->addWidget(hours_);
    row->addWidget(minutes_);
    row->addStretch();
    return row;
}

QLayout* WakeSessionBuilderCard::buildUntilTimeInputs() {
    time_ = new QTimeEdit(state_.targetClockDate.toLocalTime().time());
    time_->setDisplayFormat(QStringLiteral("HH:mm"));
    connect(time_, &QTimeEdit::timeChanged, this, [this](QTime time) {
        QDateTime local = state_.targetClockDate.toLocalTime();
        local.setTime(time);
        state_.targetClockDate = local;
    });
    QHBoxLayout* row = inputRow();
    row->addWidget(inputLabel(texts_.targetTime));
    row->addWidget(time_);
    row->addStretch();
    return row;
}

QLayout* WakeSessionBuilderCard::buildWhileAppInputs() {
    apps_ = new QComboBox;
    apps_->setMinimumWidth(220);
    connect(apps_, &QComboBox::activated, this,
            [this](int index) { state_.selectedAppBundleID = apps_->itemData(index).toString(); });
    refreshApps_ = new QuorButton(QuorButtonKind::glass);
    refreshApps_->setSymbol(QStringLiteral("arrow.clockwise"));
    connect(refreshApps_, &QAbstractButton::clicked, this, [this] { vm_.refreshEnvironmentAndAssertions(); });
    QHBoxLayout* row = inputRow();
    row->addWidget(inputLabel(texts_.runningApplication));
    row->addWidget(apps_);
    row->addWidget(refreshApps_);
    row->addStretch();
    return row;
}

QLayout* WakeSessionBuilderCard::buildWhileFileInputs() {
    path_ = new QLineEdit(state_.watchedFilePath);
    path_->setPlaceholderText(texts_.pathPlaceholder);
    connect(path_, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.watchedFilePath = text; });
    chooseFile_ = new QuorButton(QuorButtonKind::glass, texts_.chooseFile);
    connect(chooseFile_, &QAbstractButton::clicked, this, &WakeSessionBuilderCard::chooseFile);
    graceLabel_ = inputLabel(QString());
    grace_ = new QSlider(Qt::Horizontal);
    grace_->setFixedWidth(sliderWidth);
    grace_->setRange(WakeDashboardUIState::graceMinimumSeconds, WakeDashboardUIState::graceMaximumSeconds);
    grace_->setSingleStep(WakeDashboardUIState::graceStepSeconds);
    grace_->setPageStep(WakeDashboardUIState::graceStepSeconds);
    grace_->setValue(static_cast<int>(std::lround(state_.fileIdleGraceSeconds)));
    connect(grace_, &QSlider::valueChanged, this, &WakeSessionBuilderCard::setGrace);
    setGrace(grace_->value());
    QHBoxLayout* pathRow = inputRow();
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(chooseFile_);
    QHBoxLayout* graceRow = inputRow();
    graceRow->addWidget(graceLabel_);
    graceRow->addWidget(grace_);
    graceRow->addStretch();
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addLayout(pathRow);
    column->addLayout(graceRow);
    return column;
}

QLayout* WakeSessionBuilderCard::buildUntilBatteryInputs() {
    battery_ = stepper(WakeDashboardUIState::batteryMinimumPercent,
                       WakeDashboardUIState::batteryMaximumPercent, WakeDashboardUIState::batteryStepPercent,
                       state_.batteryCutoffPercent, texts_.batteryPrefix, texts_.batterySuffix);
    connect(battery_, &QSpinBox::valueChanged, this,
            [this](int value) { state_.batteryCutoffPercent = value; });
    QHBoxLayout* row = inputRow();
    row->addWidget(battery_);
    row->addStretch();
    return row;
}

QuorButton* WakeSessionBuilderCard::pill(CustomModeSelection mode) const {
    return pills_[slot(mode)];
}

QuorButton* WakeSessionBuilderCard::startButton(CustomModeSelection mode) const {
    return startButtons_[slot(mode)];
}

void WakeSessionBuilderCard::select(CustomModeSelection mode) {
    state_.selectedBuilderMode = mode;
    for (const CustomModeSelection each : customModeSelections) {
        pills_[slot(each)]->setActive(each == mode);
    }
    panels_->setCurrentIndex(static_cast<int>(slot(mode)));
}

void WakeSessionBuilderCard::showRunningApps() {
    std::vector<std::pair<QString, QString>> apps;
    for (const RunningAppInfo& app : vm_.environment().runningApps) {
        apps.emplace_back(app.bundleIdentifier, app.name);
    }
    if (apps == offeredApps_ && apps_->count() > 0) {
        return;
    }
    offeredApps_ = std::move(apps);
    const QSignalBlocker quiet(apps_);
    apps_->clear();
    apps_->addItem(texts_.selectAnApp, QString());
    for (const auto& [identifier, name] : offeredApps_) {
        apps_->addItem(name, identifier);
    }
    // A chosen app that has quit stays chosen: starting then says it is not running.
    apps_->setCurrentIndex(std::max(0, apps_->findData(state_.selectedAppBundleID)));
}

void WakeSessionBuilderCard::chooseFile() {
    if (const std::optional<QString> path = files_.chooseExistingFile(window(), texts_.chooseFile)) {
        path_->setText(*path);
    }
}

// The slider moves in whole steps of 10 s, even when dragged.
void WakeSessionBuilderCard::setGrace(int seconds) {
    const int step = WakeDashboardUIState::graceStepSeconds;
    const int snapped = (seconds + step / 2) / step * step;
    if (snapped != seconds) {
        grace_->setValue(snapped);
        return;
    }
    state_.fileIdleGraceSeconds = seconds;
    graceLabel_->setText(wakeSettleTimeoutText(seconds, vm_.language()));
}

void WakeSessionBuilderCard::start() {
    const Result<WakeSessionMode, QString> mode =
        customSessionMode(state_, vm_.environment(), vm_.language());
    if (!mode) {
        vm_.showToast(mode.error(), true);
        return;
    }
    vm_.startSession(*mode, std::nullopt, WakeSessionOrigin::manual());
}

}  // namespace tavigo
