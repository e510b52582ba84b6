#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "TriggersScreenRig.h"
#include "kit/design/QuorSegmentedControl.h"
#include "kit/design/QuorSwitch.h"
#include "ui/triggers/TriggerSlider.h"
#include "ui/triggers/TriggerStepper.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;

// The editor opened with "New Trigger" on a machine running the given applications.
class NewTriggerSheet : public ::testing::Test {
  protected:
    void open(std::vector<RunningAppInfo> apps = {}) {
        screen.ui.controller.environment->machine.runningApps = std::move(apps);
        screen.vm().refreshEnvironmentAndAssertions();
        TriggersScreenRig::click(*screen.view, QStringLiteral("newTriggerButton"));
        ASSERT_NE(screen.view->editorSheet(), nullptr);
    }

    TriggerRuleEditorSheet& sheet() { return screen.sheet(); }
    template <class T>
    T* find(const QString& name) {
        return sheet().findChild<T*>(name);
    }
    void choose(ConditionKindOption kind) {
        find<QComboBox>(QStringLiteral("kindPicker"))->setCurrentIndex(static_cast<int>(kind));
        TriggersScreenRig::settle();
    }
    void add() { TriggersScreenRig::click(sheet(), QStringLiteral("addConditionButton")); }
    [[nodiscard]] bool canSave() { return find<QAbstractButton>(QStringLiteral("saveButton"))->isEnabled(); }

    TriggersScreenRig screen;
};

TEST_F(NewTriggerSheet, OpensAsAModalSheetOfFixedSizeOverTheWindow) {
    open();
    EXPECT_TRUE(screen.view->uiState().isCreatingNew);
    EXPECT_TRUE(sheet().isModal());
    EXPECT_EQ(sheet().size(), QSize(580, 610));
    EXPECT_EQ(sheet().minimumSize(), sheet().maximumSize());
    EXPECT_EQ(sheet().parentWidget(), screen.view->window());
    EXPECT_EQ(find<QLabel>(QStringLiteral("sheetTitle"))->text(), "Create Smart Trigger");

    TriggersScreenRig::click(sheet(), QStringLiteral("cancelButton"));
    EXPECT_EQ(screen.view->editorSheet(), nullptr);
    EXPECT_EQ(screen.view->uiState(), WakeTriggersUIState{});

    open();
    add();
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("nameField")), QStringLiteral("Desk"));
    QTest::keyClick(&sheet(), Qt::Key_Escape);
    TriggersScreenRig::settle();
    EXPECT_EQ(screen.view->editorSheet(), nullptr);
    EXPECT_TRUE(screen.vm().triggers().empty()) << "closing without Save saves nothing";
}

TEST_F(NewTriggerSheet, RunningAppKindWithNothingRunningAddsNothing) {
    open();
    choose(ConditionKindOption::appRunning);
    EXPECT_EQ(find<QComboBox>(QStringLiteral("appPicker"))->count(), 0);
    add();
    EXPECT_TRUE(sheet().form().conditions.empty());
    EXPECT_EQ(find<QLabel>(QStringLiteral("conditionsTitle"))->text(), "Conditions (0)");
}

TEST_F(NewTriggerSheet, RunningAppsAreOfferedByNameAndTheChosenOneIsAdded) {
    open({{"org.gnome.Terminal", "Terminal", 410, false}, {"org.mozilla.firefox", "Firefox", 512, true}});
    choose(ConditionKindOption::appFrontmost);
    auto* apps = find<QComboBox>(QStringLiteral("appPicker"));
    ASSERT_EQ(apps->count(), 2);
    EXPECT_EQ(apps->currentText(), "Terminal");
    EXPECT_EQ(apps->itemText(1), "Firefox");
    apps->setCurrentIndex(1);
    emit apps->activated(1);
    add();
    EXPECT_EQ(sheet().form().conditions, std::vector{C::appFrontmost("org.mozilla.firefox", "Firefox")});
}

TEST_F(NewTriggerSheet, SameConditionTwiceIsListedOnceAndRemoveTakesItOut) {
    open();
    add();
    add();
    EXPECT_EQ(sheet().form().conditions, std::vector{C::powerSource(PowerSourceRequirement::acPower)});
    EXPECT_EQ(find<QLabel>(QStringLiteral("conditionsTitle"))->text(), "Conditions (1)");
    TriggersScreenRig::click(sheet(), QStringLiteral("removeConditionButton"));
    EXPECT_TRUE(sheet().form().conditions.empty());
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("removeConditionButton")), nullptr);
}

TEST_F(NewTriggerSheet, SaveStaysDisabledForABlankNameOrNoCondition) {
    open();
    EXPECT_FALSE(canSave());
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("nameField")), QStringLiteral("   "));
    add();
    EXPECT_FALSE(canSave()) << "a name of spaces is blank";
    TriggersScreenRig::click(sheet(), QStringLiteral("saveButton"));
    EXPECT_NE(screen.view->editorSheet(), nullptr);
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("nameField")), QStringLiteral("Desk"));
    EXPECT_TRUE(canSave());
    TriggersScreenRig::click(sheet(), QStringLiteral("removeConditionButton"));
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(screen.vm().triggers().empty());
}

TEST_F(NewTriggerSheet, EveryControlShapesTheSavedRule) {
    open();
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("nameField")), QStringLiteral(" Office hours "));
    TriggersScreenRig::click(sheet(), QStringLiteral("stepUp"));  // the priority stepper comes first
    EXPECT_EQ(find<TriggerStepper>(QStringLiteral("priorityStepper"))->text(), "Priority: 16");

    choose(ConditionKindOption::schedule);
    // Monday to Friday at first; leave Monday and Friday.
    for (int weekday : {3, 4, 5}) {
        TriggersScreenRig::click(sheet(), QStringLiteral("weekday%1").arg(weekday));
    }
    add();
    EXPECT_EQ(sheet().form().conditions.back(), C::scheduleWindow({2, 6}, 9, 0, 18, 0));
    const QStringList listed = [&] {
        QStringList texts;
        for (QLabel* label : find<QWidget>(QStringLiteral("conditionList"))->findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts;
    }();
    EXPECT_EQ(listed, QStringList{"Schedule (2d) 09:00–18:00"});

    choose(ConditionKindOption::networkThroughput);
    find<TriggerSlider>(QStringLiteral("networkSlider"))->moveTo(2000);
    EXPECT_EQ(find<TriggerSlider>(QStringLiteral("networkSlider"))->text(), "Network ≥ 2000 KB/s");
    add();

    find<TriggerSlider>(QStringLiteral("delaySlider"))->moveTo(45);
    EXPECT_EQ(find<TriggerSlider>(QStringLiteral("delaySlider"))->text(), "Deactivation delay: 45s");
    TriggersScreenRig::click(sheet(), QStringLiteral("keepDisplaySwitch"));
    TriggersScreenRig::click(sheet(), QStringLiteral("keepDisksSwitch"));
    auto* logic = find<QuorSegmentedControl>(QStringLiteral("logicPicker"));
    QTest::mouseClick(logic, Qt::LeftButton, {}, logic->segmentRect(1).center());
    TriggersScreenRig::click(sheet(), QStringLiteral("saveButton"));

    EXPECT_EQ(screen.view->editorSheet(), nullptr);
    ASSERT_EQ(screen.vm().triggers().size(), 1U);
    const WakeTriggerRule& saved = screen.vm().triggers().front();
    const WakeTriggerRule expected{saved.id,
                                   QStringLiteral("Office hours"),
                                   true,
                                   16,
                                   TriggerMatchLogic::any,
                                   {C::scheduleWindow({2, 6}, 9, 0, 18, 0), C::networkThroughputAbove(2000)},
                                   {false, true, false, true, false},
                                   45};
    EXPECT_EQ(saved, expected);
    EXPECT_FALSE(saved.id.isNull());
    EXPECT_EQ(screen.vm().toastMessage(), "Trigger saved: Office hours");
    ASSERT_EQ(screen.view->ruleCards().size(), 1U);
}

TEST_F(NewTriggerSheet, SteppersStopAtTheirBounds) {
    open();
    choose(ConditionKindOption::externalDisplay);
    auto* displays = find<TriggerStepper>(QStringLiteral("displaysStepper"));
    displays->step(-1);
    EXPECT_EQ(sheet().form().minExternalDisplays, 1);
    for (int press = 0; press < 6; ++press) {
        displays->step(1);
    }
    EXPECT_EQ(sheet().form().minExternalDisplays, 4);
    EXPECT_EQ(displays->text(), "Minimum external displays: 4");

    choose(ConditionKindOption::batteryAbove);
    auto* battery = find<TriggerStepper>(QStringLiteral("batteryStepper"));
    for (int press = 0; press < 20; ++press) {
        battery->step(1);
    }
    EXPECT_EQ(sheet().form().batteryThreshold, 95);
    EXPECT_EQ(battery->text(), "Minimum battery: 95%");
    EXPECT_FALSE(battery->findChild<QAbstractButton*>(QStringLiteral("stepUp"))->isEnabled());
}

TEST(TriggerRuleEditorSheet, StoredDelayBelowZeroIsSavedAsZero) {
    TriggersScreenRig screen({WakeTriggerRule{QUuid::createUuid(),
                                              "Odd",
                                              true,
                                              5,
                                              TriggerMatchLogic::all,
                                              {C::audioPlaying()},
                                              WakePowerPolicy::fullAwake,
                                              -30}});
    ASSERT_EQ(screen.vm().triggers().front().deactivationDelaySeconds, -30)
        << "stored delays are kept as read";
    TriggersScreenRig::click(screen.card(0), QStringLiteral("editRuleButton"));
    TriggersScreenRig::click(screen.sheet(), QStringLiteral("saveButton"));
    EXPECT_EQ(screen.vm().triggers().front().deactivationDelaySeconds, 0);
}

}  // namespace
}  // namespace tavigo::testing
