#include "ui/inspector/WakeInspectorView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "controller/WakeStudioViewModel.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorClearScrollArea.h"
#include "kit/design/QuorGlassCard.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorSegmentedControl.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/inspector/WakeInspectorVolumeRowView.h"

namespace tavigo {
namespace {

constexpr int symbolSize = 16;

// Widgets side by side on one line, without margins; null ones are left out. `widest` takes the free space;
// without one the free space trails.
QWidget* line(std::initializer_list<QWidget*> widgets, const QWidget* widest = nullptr) {
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* widget : widgets) {
        if (widget != nullptr) {
            layout->addWidget(widget, widget == widest ? 1 : 0, Qt::AlignVCenter);
        }
    }
    if (widest == nullptr) {
        layout->addStretch();
    }
    return container;
}

QLabel* titleLabel() {
    return quorTextLabel({}, quorFont(14, QFont::DemiBold), quorGlassTokens().textPrimary);
}

QLabel* explanationLabel() {
    QLabel* label = quorTextLabel({}, quorFont(11.5), quorGlassTokens().textSecondary);
    label->setWordWrap(true);
    return label;
}

QLabel* bodyLabel() {
    return quorTextLabel({}, quorFont(12.5), quorGlassTokens().textPrimary);
}

QuorGlassCard* card(const QString& symbol, QLabel* title, QLabel* explanation, QWidget* trailing = nullptr) {
    auto* glass = new QuorGlassCard(18, 14);
    glass->contentLayout()->setSpacing(10);
    auto* mark = new QuorSymbolView(symbol, quorAccentColor(QuorProductPalette::deepAmber), symbolSize);
    glass->contentLayout()->addWidget(line({mark, title, trailing}));
    glass->contentLayout()->addWidget(explanation);
    return glass;
}

// A warning sign, its text and the button that acts on it.
QWidget* warningRow(QLabel*& text, QuorButton*& button) {
    text = quorTextLabel({}, quorFont(12, QFont::Medium), quorGlassTokens().warning);
    text->setWordWrap(true);
    button = new QuorButton(QuorButtonKind::glass);
    auto* sign =
        new QuorSymbolView(QStringLiteral("exclamationmark.triangle.fill"), quorGlassTokens().warning, 14);
    return line({sign, text, button}, text);
}

// A slider over `minimum`...`maximum` seconds in steps of `step`, one position per step.
QSlider* stepSlider(int minimum, int maximum, int step) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum / step, maximum / step);
    slider->setPageStep(1);
    return slider;
}

void showSeconds(QSlider* slider, int seconds, int step) {
    const QSignalBlocker blocker(slider);
    slider->setValue(static_cast<int>(std::lround(static_cast<double>(seconds) / step)));
}

void clearRows(QVBoxLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

QLabel* badge(const QString& text) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    QLabel* label = quorTextLabel(text, quorFont(10.5, QFont::DemiBold), tokens.textPrimary);
    label->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2; border-radius: 6px; padding: 1px 6px;")
            .arg(tokens.surface3.name(QColor::HexArgb), tokens.borderSubtle.name(QColor::HexArgb)));
    return label;
}

QWidget* assertionRowView(const WakeInspectorAssertionRow& row) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    auto* name = quorTextLabel(row.processName, quorFont(12.5, QFont::DemiBold), tokens.textPrimary);
    auto* pid = quorTextLabel(row.pidText, quorMonospacedFont(11), tokens.textMuted);
    auto* reason = quorTextLabel(row.assertionName, quorFont(11.5), tokens.textSecondary);
    reason->setWordWrap(true);
    auto* texts = new QWidget;
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(line({name, pid}));
    column->addWidget(reason);

    auto* mark = new QuorSymbolView(row.symbol, quorGlassTokens().textSecondary, symbolSize);
    QWidget* container = line({mark, texts}, texts);
    container->setObjectName(row.id);
    auto* layout = static_cast<QHBoxLayout*>(container->layout());
    for (const std::optional<QString>& text : {row.displayBadge, row.systemBadge}) {
        if (text) {
            layout->addWidget(badge(*text), 0, Qt::AlignVCenter);
        }
    }
    return container;
}

}  // namespace

WakeInspectorView::WakeInspectorView(WakeStudioViewModel& vm, QWidget* parent)
    : WakeInspectorView(
          vm,
          QuorPermissionCenter(QuorDesktopSession::fromEnvironment(QProcessEnvironment::systemEnvironment())),
          parent) {}

WakeInspectorView::WakeInspectorView(WakeStudioViewModel& vm, QuorPermissionCenter permissions,
                                     QWidget* parent)
    : QWidget(parent), vm_(vm), permissions_(std::move(permissions)) {
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(22, 22, 22, 22);
    columnLayout->setSpacing(18);
    columnLayout->addWidget(buildAssertionsCard());
    columnLayout->addWidget(buildDiskCard());
    columnLayout->addWidget(buildPulseCard());
    columnLayout->addWidget(buildClosedDisplayCard());
    columnLayout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    quorUseSlimScrollBar(*scroll);
    scroll->setWidget(column);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    for (const auto signal :
         {&WakeStudioViewModel::languageChanged, &WakeStudioViewModel::settingsChanged,
          &WakeStudioViewModel::environmentChanged, &WakeStudioViewModel::systemAssertionsChanged,
          &WakeStudioViewModel::lastDiskPulseCountChanged, &WakeStudioViewModel::kernelSleepDisabledChanged,
          &WakeStudioViewModel::clamshellGuardStateChanged,
          &WakeStudioViewModel::clamshellAuthorizationStatusChanged,
          &WakeStudioViewModel::updatingClamshellAuthorizationChanged}) {
        connect(&vm_, signal, this, &WakeInspectorView::render);
    }
    checkPointerInput(false);
}

void WakeInspectorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    checkPointerInput(false);
    vm_.refreshEnvironmentAndAssertions();
}

void WakeInspectorView::checkPointerInput(bool prompt) {
    isPointerInputAvailable_ = permissions_.isAccessibilityGranted(prompt);
    render();
}

QWidget* WakeInspectorView::buildAssertionsCard() {
    assertionsTitle_ = titleLabel();
    assertionsCount_ =
        quorTextLabel({}, quorMonospacedFont(12, QFont::DemiBold), quorGlassTokens().textSecondary);
    assertionsExplanation_ = explanationLabel();
    QuorGlassCard* glass =
        card(QStringLiteral("waveform.path.ecg"), assertionsTitle_, assertionsExplanation_, assertionsCount_);

    filter_ = new QLineEdit;
    filter_->setObjectName(QStringLiteral("inspectorFilter"));
    filter_->setFixedWidth(filterWidth);
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchQuery_ = text;
        render();
    });
    refresh_ = new QuorButton(QuorButtonKind::glass);
    refresh_->setSymbol(QStringLiteral("arrow.clockwise"));
    connect(refresh_, &QuorButton::clicked, &vm_, &WakeStudioViewModel::refreshEnvironmentAndAssertions);
    glass->contentLayout()->addWidget(line({filter_, refresh_}));

    auto* rows = new QWidget;
    assertionRows_ = new QVBoxLayout(rows);
    assertionRows_->setContentsMargins(0, 0, 0, 0);
    assertionRows_->setSpacing(8);
    glass->contentLayout()->addWidget(rows);

    assertionsEmptyText_ = quorTextLabel({}, quorFont(12.5), quorGlassTokens().textSecondary);
    assertionsEmpty_ =
        line({new QuorSymbolView(QStringLiteral("moon.zzz.fill"), quorGlassTokens().textMuted, symbolSize),
              assertionsEmptyText_});
    glass->contentLayout()->addWidget(assertionsEmpty_);
    return glass;
}

QWidget* WakeInspectorView::buildDiskCard() {
    diskTitle_ = titleLabel();
    diskExplanation_ = explanationLabel();
    QuorGlassCard* glass =
        card(QStringLiteral("externaldrive.badge.timemachine"), diskTitle_, diskExplanation_);

    diskSwitch_ = new QuorSwitch(quorAccentColor(QuorProductPalette::deepAmber));
    connect(diskSwitch_, &QuorSwitch::clicked, this, [this](bool on) {
        vm_.updateSettings([on](WakeSettings& settings) { settings.diskKeepAlive.isEnabled = on; });
    });
    diskInterval_ = bodyLabel();
    diskSlider_ = stepSlider(diskIntervalMinimum, diskIntervalMaximum, diskIntervalStep);
    connect(diskSlider_, &QSlider::valueChanged, this, [this](int position) {
        vm_.updateSettings([position](WakeSettings& settings) {
            settings.diskKeepAlive.intervalSeconds = position * diskIntervalStep;
        });
    });
    glass->contentLayout()->addWidget(line({diskSwitch_, diskInterval_, diskSlider_}, diskSlider_));

    auto* rows = new QWidget;
    volumeRows_ = new QVBoxLayout(rows);
    volumeRows_->setContentsMargins(0, 0, 0, 0);
    volumeRows_->setSpacing(4);
    glass->contentLayout()->addWidget(rows);
    volumesEmpty_ = quorTextLabel({}, quorFont(12), quorGlassTokens().textMuted);
    glass->contentLayout()->addWidget(volumesEmpty_);

    totalPulses_ = quorTextLabel({}, quorFont(12), quorGlassTokens().textSecondary);
    pulseNow_ = new QuorButton(QuorButtonKind::glass);
    pulseNow_->setSymbol(QStringLiteral("bolt.horizontal"));
    connect(pulseNow_, &QuorButton::clicked, &vm_, &WakeStudioViewModel::triggerDiskPulseNow);
    glass->contentLayout()->addWidget(line({totalPulses_, pulseNow_}));
    return glass;
}

QWidget* WakeInspectorView::buildPulseCard() {
    pulseTitle_ = titleLabel();
    pulseExplanation_ = explanationLabel();
    QuorGlassCard* glass = card(QStringLiteral("cursorarrow.motionlines"), pulseTitle_, pulseExplanation_);

    pulseMode_ = new QuorSegmentedControl({});
    connect(pulseMode_, &QuorSegmentedControl::selected, this, [this](int index) {
        vm_.updateSettings([index](WakeSettings& settings) {
            settings.activityPulseMode = static_cast<ActivityPulseMode>(index);
        });
    });
    glass->contentLayout()->addWidget(line({pulseMode_}));

    threshold_ = bodyLabel();
    thresholdSlider_ = stepSlider(idleThresholdMinimum, idleThresholdMaximum, diskIntervalStep);
    connect(thresholdSlider_, &QSlider::valueChanged, this, [this](int position) {
        vm_.updateSettings([position](WakeSettings& settings) {
            settings.activityPulseIdleThresholdSeconds = position * diskIntervalStep;
        });
    });
    thresholdRow_ = line({threshold_, thresholdSlider_}, thresholdSlider_);
    glass->contentLayout()->addWidget(thresholdRow_);

    pointerWarning_ = warningRow(pointerWarningText_, checkAgain_);
    connect(checkAgain_, &QuorButton::clicked, this, [this] {
        checkPointerInput(true);
        permissions_.openSystemSettings(QuorSystemPermissionKind::accessibility);
    });
    glass->contentLayout()->addWidget(pointerWarning_);

    currentIdle_ = quorTextLabel({}, quorMonospacedFont(11.5), quorGlassTokens().textMuted);
    glass->contentLayout()->addWidget(currentIdle_);
    return glass;
}

QWidget* WakeInspectorView::buildClosedDisplayControls() {
    lid_ = bodyLabel();
    flag_ = quorTextLabel({}, quorMonospacedFont(12), quorGlassTokens().textPrimary);
    authorizationSymbol_ =
        new QuorSymbolView(QStringLiteral("key.fill"), quorGlassTokens().textSecondary, 14);
    authorization_ = bodyLabel();
    authorizationButton_ = new QuorButton(QuorButtonKind::glass);
    connect(authorizationButton_, &QuorButton::clicked, this, [this] {
        if (state_.closedDisplay && state_.closedDisplay->isAuthorized) {
            vm_.revokeClamshellAuthorization();
        } else {
            vm_.authorizeClamshellPermissionNow();
        }
    });
    modeButton_ = new QuorButton(QuorButtonKind::primary);
    connect(modeButton_, &QuorButton::clicked, this, [this] {
        if (state_.closedDisplay) {
            vm_.setClosedDisplayMode(state_.closedDisplay->modeButtonTurnsOn);
        }
    });

    auto* controls = new QWidget;
    auto* layout = new QVBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(line({lid_, flag_}));
    layout->addWidget(line({authorizationSymbol_, authorization_, authorizationButton_}));
    layout->addWidget(line({modeButton_}));
    return controls;
}

QWidget* WakeInspectorView::buildClosedDisplayCard() {
    closedDisplayTitle_ = titleLabel();
    closedDisplayExplanation_ = explanationLabel();
    QuorGlassCard* glass =
        card(QStringLiteral("laptopcomputer"), closedDisplayTitle_, closedDisplayExplanation_);

    closedDisplayControls_ = buildClosedDisplayControls();
    glass->contentLayout()->addWidget(closedDisplayControls_);

    sleepDisplay_ = new QuorButton(QuorButtonKind::glass);
    sleepDisplay_->setSymbol(QStringLiteral("moon.stars.fill"));
    connect(sleepDisplay_, &QuorButton::clicked, &vm_, &WakeStudioViewModel::sleepDisplayKeepSystemAwake);
    glass->contentLayout()->addWidget(line({sleepDisplay_}));

    leftoverWarning_ = warningRow(leftoverWarningText_, restoreSleep_);
    connect(restoreSleep_, &QuorButton::clicked, &vm_, &WakeStudioViewModel::restoreNormalKernelSleep);
    glass->contentLayout()->addWidget(leftoverWarning_);
    return glass;
}

void WakeInspectorView::render() {
    WakeInspectorUIState next = makeWakeInspectorUIState(vm_, searchQuery_, isPointerInputAvailable_);
    if (hasRendered_ && next == state_) {
        return;
    }
    const bool assertionsChanged = !hasRendered_ || next.assertions != state_.assertions;
    const bool volumesChanged = !hasRendered_ || next.volumes != state_.volumes;
    state_ = std::move(next);
    hasRendered_ = true;

    assertionsTitle_->setText(state_.assertionsTitle);
    assertionsCount_->setText(state_.assertionsCount);
    assertionsExplanation_->setText(state_.assertionsExplanation);
    filter_->setPlaceholderText(state_.filterPlaceholder);
    refresh_->setText(state_.refreshButton);
    // The empty-list texts follow the language even when the lists stay as they are.
    assertionsEmptyText_->setText(state_.assertionsEmpty);
    if (assertionsChanged) {
        renderAssertions();
    }

    diskTitle_->setText(state_.diskTitle);
    diskExplanation_->setText(state_.diskExplanation);
    diskSwitch_->setCheckedImmediately(state_.isDiskKeepAliveOn);
    diskInterval_->setText(state_.diskIntervalText);
    showSeconds(diskSlider_, state_.diskIntervalSeconds, diskIntervalStep);
    volumesEmpty_->setText(state_.volumesEmpty);
    if (volumesChanged) {
        renderVolumes();
    }
    totalPulses_->setText(state_.totalPulses.value_or(QString()));
    totalPulses_->setVisible(state_.totalPulses.has_value());
    pulseNow_->setText(state_.pulseNowButton);

    pulseTitle_->setText(state_.pulseTitle);
    pulseExplanation_->setText(state_.pulseExplanation);
    pulseMode_->setLabels(state_.pulseModeLabels);
    pulseMode_->setSelectedIndex(static_cast<int>(state_.pulseMode));
    thresholdRow_->setVisible(state_.idleThresholdSeconds.has_value());
    threshold_->setText(state_.idleThresholdText);
    showSeconds(thresholdSlider_, state_.idleThresholdSeconds.value_or(idleThresholdMinimum),
                diskIntervalStep);
    pointerWarning_->setVisible(state_.pointerWarning.has_value());
    pointerWarningText_->setText(state_.pointerWarning.value_or(QString()));
    checkAgain_->setText(state_.checkAgainButton);
    currentIdle_->setText(state_.currentIdleText);

    renderClosedDisplay();
}

void WakeInspectorView::renderAssertions() {
    clearRows(assertionRows_);
    for (const WakeInspectorAssertionRow& row : state_.assertions) {
        QWidget* view = assertionRowView(row);
        assertionRows_->addWidget(view);
        view->show();  // at once, not when the layout gets round to it
    }
    assertionRows_->parentWidget()->setVisible(!state_.assertions.empty());
    assertionsEmpty_->setVisible(state_.assertions.empty());
}

void WakeInspectorView::renderVolumes() {
    clearRows(volumeRows_);
    for (const WakeInspectorVolumeRow& row : state_.volumes) {
        auto* view = new WakeInspectorVolumeRowView(row);
        connect(view, &WakeInspectorVolumeRowView::clicked, this,
                [this, path = row.path] { vm_.toggleDiskVolumeSelection(path); });
        volumeRows_->addWidget(view);
        view->show();
    }
    volumeRows_->parentWidget()->setVisible(!state_.volumes.empty());
    volumesEmpty_->setVisible(state_.volumes.empty());
}

void WakeInspectorView::renderClosedDisplay() {
    closedDisplayTitle_->setText(state_.closedDisplayTitle);
    closedDisplayExplanation_->setText(state_.closedDisplayExplanation);
    closedDisplayControls_->setVisible(state_.closedDisplay.has_value());
    if (const std::optional<WakeInspectorClosedDisplay>& controls = state_.closedDisplay) {
        const QuorGlassTokens& tokens = quorGlassTokens();
        lid_->setText(controls->lidLine);
        flag_->setText(controls->flagLine);
        authorizationSymbol_->setSymbol(controls->authorizationSymbol,
                                        controls->isAuthorized ? tokens.success : tokens.textSecondary);
        authorization_->setText(controls->authorizationText);
        authorizationButton_->setText(controls->authorizationButton);
        authorizationButton_->setEnabled(controls->isAuthorizationButtonEnabled);
        modeButton_->setText(controls->modeButton);
        modeButton_->setSymbol(controls->modeSymbol);
        modeButton_->setEnabled(controls->isModeButtonEnabled);
    }
    sleepDisplay_->setText(state_.sleepDisplayButton);
    leftoverWarning_->setVisible(state_.leftoverWarning.has_value());
    leftoverWarningText_->setText(state_.leftoverWarning.value_or(QString()));
    restoreSleep_->setText(state_.restoreSleepButton);
}

}  // namespace tavigo
