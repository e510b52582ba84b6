#include "ui/studio/MainWakeStudioView.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorLanguageEnvironment.h"
#include "kit/design/QuorSymbolView.h"
#include "kit/design/QuorTextLabel.h"
#include "kit/design/QuorTypography.h"
#include "ui/history/WakeHistoryView.h"
#include "ui/inspector/WakeInspectorView.h"
#include "ui/session/WakeDashboardView.h"
#include "ui/settings/WakeSettingsView.h"
#include "ui/studio/WakeStudioTabInfo.h"
#include "ui/triggers/WakeTriggersView.h"

namespace tavigo {

MainWakeStudioView::MainWakeStudioView(WakeStudioViewModel& vm, WakeFileDialogHook& files,
                                       QuorUnifiedHeaderBar& header, QuorFeedbackSetup feedback,
                                       QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      files_(files),
      header_(header),
      headerRow_(new WakeStudioHeaderRow(vm, std::move(feedback))),
      screens_(new QStackedWidget),
      toast_(new WakeToastOverlay(this)) {
    header_.contentLayout()->addWidget(headerRow_);
    for (const WakeStudioTabInfo& info : wakeStudioTabs()) {
        screens_->addWidget(buildScreen(info.tab));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildPausedBanner());
    layout->addWidget(screens_, 1);

    for (auto signal : {&WakeStudioViewModel::selectedTabChanged, &WakeStudioViewModel::languageChanged,
                        &WakeStudioViewModel::activeSessionChanged, &WakeStudioViewModel::settingsChanged,
                        &WakeStudioViewModel::screenLockedChanged}) {
        connect(&vm_, signal, this, &MainWakeStudioView::showShell);
    }
    connect(&vm_, &WakeStudioViewModel::toastMessageChanged, this, &MainWakeStudioView::showToast);
    connect(&vm_, &WakeStudioViewModel::toastIsErrorChanged, this, &MainWakeStudioView::showToast);
    showShell();
    showToast();
}

// The screen of each tab. Every tab has its case, so a new tab without a screen is a warning; the
// last case returns after the switch.
QWidget* MainWakeStudioView::buildScreen(WakeStudioTab tab) {
    switch (tab) {
        case WakeStudioTab::dashboard:
            return new WakeDashboardView(vm_, files_);
        case WakeStudioTab::triggers:
            return new WakeTriggersView(vm_);
        case WakeStudioTab::inspector:
            return new WakeInspectorView(vm_);
        case WakeStudioTab::history:
            return new WakeHistoryView(vm_);
        case WakeStudioTab::settings:
            break;
    }
    return new WakeSettingsView(vm_);
}

QWidget* MainWakeStudioView::buildPausedBanner() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    pausedBanner_ = new QWidget;
    pausedBanner_->setObjectName(QStringLiteral("pausedBanner"));
    auto* row = new QHBoxLayout(pausedBanner_);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(8);
    row->addWidget(new QuorSymbolView(QStringLiteral("lock.fill"), tokens.warning, 14));
    pausedBannerText_ = quorTextLabel(QString(), quorFont(12.5, QFont::Medium), tokens.textPrimary);
    row->addWidget(pausedBannerText_, 1);
    return pausedBanner_;
}

QWidget* MainWakeStudioView::screen(WakeStudioTab tab) const {
    return screens_->widget(static_cast<int>(tab));
}

void MainWakeStudioView::showShell() {
    const WakeStudioShellUIState state = makeWakeStudioShellUIState(vm_);
    header_.setLanguage(state.language);
    quorApplyLanguageEnvironment(*this, state.language);
    quorApplyLanguageEnvironment(*headerRow_, state.language);
    headerRow_->show(state);
    pausedBanner_->setVisible(state.pausedBanner.has_value());
    pausedBannerText_->setText(state.pausedBanner.value_or(QString()));
    screens_->setCurrentIndex(static_cast<int>(vm_.selectedTab()));
}

void MainWakeStudioView::showToast() {
    toast_->present(vm_.toastMessage(), vm_.toastIsError());
}

void MainWakeStudioView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    toast_->place(event->size());
}

}  // namespace tavigo
