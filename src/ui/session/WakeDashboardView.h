#pragma once

#include <QWidget>

#include "controller/WakeStudioViewModel.h"
#include "ui/files/WakeFileDialogHook.h"
#include "ui/session/WakeHeroCard.h"
#include "ui/session/WakePolicyCard.h"
#include "ui/session/WakeQuickGuideCard.h"
#include "ui/session/WakeSessionBuilderCard.h"
#include "ui/session/WakeTelemetryStrip.h"

namespace tavigo {

// The Session tab: the hero card, the telemetry strip, the session builder over the quick controls
// guide, and the policy card, in a scrolling column. Each part redraws on the change signals it
// reads; a tick that only moves the clock updates the countdown and the ring alone.
class WakeDashboardView : public QWidget {
    Q_OBJECT

  public:
    WakeDashboardView(WakeStudioViewModel& vm, WakeFileDialogHook& files, QWidget* parent = nullptr);

    [[nodiscard]] WakeHeroCard* hero() const { return hero_; }
    [[nodiscard]] WakeTelemetryStrip* telemetry() const { return telemetry_; }
    [[nodiscard]] WakeSessionBuilderCard* builder() const { return builder_; }
    [[nodiscard]] WakePolicyCard* policy() const { return policy_; }

  private:
    [[nodiscard]] QWidget* buildColumn();
    void connectSignals();
    void showHero();
    void showClock();
    void showTelemetry();
    void showPolicy();
    void retitle();

    WakeStudioViewModel& vm_;
    WakeHeroCard* hero_;
    WakeTelemetryStrip* telemetry_;
    WakeSessionBuilderCard* builder_;
    WakeQuickGuideCard* guide_;
    WakePolicyCard* policy_;
};

}  // namespace tavigo
