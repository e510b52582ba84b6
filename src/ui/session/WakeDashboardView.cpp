#include "ui/session/WakeDashboardView.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "kit/design/QuorClearScrollArea.h"

namespace tavigo {
namespace {

using Signal = void (WakeStudioViewModel::*)();

}  // namespace

WakeDashboardView::WakeDashboardView(WakeStudioViewModel& vm, WakeFileDialogHook& files, QWidget* parent)
    : QWidget(parent),
      vm_(vm),
      hero_(new WakeHeroCard(vm)),
      telemetry_(new WakeTelemetryStrip),
      builder_(new WakeSessionBuilderCard(vm, files)),
      guide_(new WakeQuickGuideCard(vm.language())),
      policy_(new WakePolicyCard(vm)) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's ground shows through the scrolling column.
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    quorUseSlimScrollBar(*scroll);
    scroll->setWidget(buildColumn());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    connectSignals();
    showHero();
    showTelemetry();
    showPolicy();
}

QWidget* WakeDashboardView::buildColumn() {
    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addWidget(builder_);
    left->addWidget(guide_);
    left->addStretch();
    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    cards->addLayout(left, 1);
    cards->addWidget(policy_, 0, Qt::AlignTop);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(18);
    layout->addWidget(hero_);
    layout->addWidget(telemetry_);
    layout->addLayout(cards);
    layout->addStretch();
    return column;
}

void WakeDashboardView::connectSignals() {
    using VM = WakeStudioViewModel;
    connect(&vm_, &VM::nowChanged, this, &WakeDashboardView::showClock);
    for (const Signal signal :
         {&VM::activeSessionChanged, &VM::settingsChanged, &VM::triggersChanged, &VM::quickPresetsChanged,
          &VM::assertionStatusChanged, &VM::clamshellGuardStateChanged, &VM::screenLockedChanged,
          &VM::languageChanged}) {
        connect(&vm_, signal, this, &WakeDashboardView::showHero);
    }
    for (const Signal signal : {&VM::environmentChanged, &VM::settingsChanged, &VM::languageChanged}) {
        connect(&vm_, signal, this, &WakeDashboardView::showTelemetry);
    }
    for (const Signal signal :
         {&VM::activeSessionChanged, &VM::settingsChanged, &VM::environmentChanged,
          &VM::clamshellGuardStateChanged, &VM::clamshellAuthorizationStatusChanged, &VM::languageChanged}) {
        connect(&vm_, signal, this, &WakeDashboardView::showPolicy);
    }
    connect(&vm_, &VM::environmentChanged, builder_, &WakeSessionBuilderCard::showRunningApps);
    connect(&vm_, &VM::languageChanged, this, &WakeDashboardView::retitle);
}

void WakeDashboardView::showHero() {
    hero_->show(makeWakeHeroCardUIState(vm_));
    showClock();
}

void WakeDashboardView::showClock() {
    hero_->showClock(makeWakeHeroClockUIState(vm_));
}

void WakeDashboardView::showTelemetry() {
    telemetry_->show(wakeTelemetryChips(vm_.environment(), vm_.settings(), vm_.language()));
}

void WakeDashboardView::showPolicy() {
    policy_->show(makeWakePolicyCardUIState(vm_));
}

void WakeDashboardView::retitle() {
    builder_->retitle();
    guide_->retitle(vm_.language());
}

}  // namespace tavigo
