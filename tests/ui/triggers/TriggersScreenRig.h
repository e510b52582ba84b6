#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "UiRig.h"
#include "ui/triggers/TriggerRuleCard.h"
#include "ui/triggers/TriggerRuleEditorSheet.h"
#include "ui/triggers/WakeTriggersView.h"

namespace tavigo::testing {

// The triggers screen shown offscreen on a controller on fakes, with the rules the state file holds.
class TriggersScreenRig {
  public:
    explicit TriggersScreenRig(
        std::vector<WakeTriggerRule> rules = {},
        const std::function<void(WakeSettings&)>& settings = [](WakeSettings&) {}) {
        ui.controller.writeSettings(settings, std::move(rules));
        ui.make();
        view = std::make_unique<WakeTriggersView>(ui.vm());
        view->resize(1080, 720);
        view->show();
    }

    WakeStudioViewModel& vm() { return ui.vm(); }
    TriggerRuleCard& card(std::size_t index) { return *view->ruleCards().at(index); }
    TriggerRuleEditorSheet& sheet() { return *view->editorSheet(); }

    // Clicks the named button inside `scope`, as the user does, and settles.
    static void click(QObject& scope, const QString& objectName) {
        auto* button = scope.findChild<QAbstractButton*>(objectName);
        ASSERT_NE(button, nullptr) << objectName.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Delivers what the event loop would after a change: widgets added to a shown screen appear and
    // the ones they replaced are deleted.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    UiRig ui;
    std::unique_ptr<WakeTriggersView> view;
};

}  // namespace tavigo::testing
