#pragma once

#include "UiRig.h"
#include "ui/session/WakeDashboardView.h"

namespace tavigo::testing {

// The Session tab in a window of its own on the controller of a UiRig, whose stored settings `change`
// edits, whose stored rules are `rules` and whose machine `machine` describes before the controller
// is made.
struct DashboardRig {
    explicit DashboardRig(const std::function<void(WakeSettings&)>& change = {},
                          const std::function<void(SystemEnvironmentSnapshot&)>& machine = {},
                          std::vector<WakeTriggerRule> rules = {}) {
        rig.controller.writeSettings(
            change ? change : [](WakeSettings&) {}, std::move(rules));
        if (machine) {
            machine(rig.controller.environment->machine);
        }
        rig.make();
        view = new WakeDashboardView(rig.vm(), rig.files);
        view->resize(1080, 900);
        view->show();
    }
    ~DashboardRig() { delete view; }

    WakeStudioViewModel& vm() { return rig.vm(); }
    WakeSessionBuilderCard& builder() { return *view->builder(); }
    // The controller's toast, or an empty text.
    QString toast() { return vm().toastMessage().value_or(QString()); }

    UiRig rig;
    WakeDashboardView* view{};
};

}  // namespace tavigo::testing
