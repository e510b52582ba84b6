#pragma once

#include <memory>

#include "UiRig.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "ui/studio/MainWakeStudioView.h"

namespace tavigo::testing {

// The studio's content in a window of its own, its row in a header bar above it, both on the
// controller of a UiRig whose stored settings `change` edits first. Without a `feedback` page the
// header has no feedback button to show.
struct StudioRig {
    explicit StudioRig(
        const std::function<void(WakeSettings&)>& change = [](WakeSettings&) {},
        QuorFeedbackSetup feedback = {.page = {}}) {
        rig.controller.writeSettings(change);
        rig.make();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(header);
        view = new MainWakeStudioView(rig.vm(), rig.files, *header, std::move(feedback));
        layout->addWidget(view, 1);
        window.resize(1080, 680);
        window.show();
    }

    WakeStudioViewModel& vm() { return rig.vm(); }
    WakeStudioHeaderRow& row() { return *view->headerRow(); }

    UiRig rig;
    QWidget window;
    QuorUnifiedHeaderBar* header = new QuorUnifiedHeaderBar({}, &window);
    MainWakeStudioView* view{};
};

}  // namespace tavigo::testing
