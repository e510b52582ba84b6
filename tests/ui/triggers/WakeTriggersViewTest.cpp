#include <gtest/gtest.h>

#include <QLineEdit>
#include <set>

#include "TriggersScreenRig.h"
#include "kit/design/QuorSwitch.h"
#include "ui/triggers/FlowConditionChips.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;

TEST(WakeTriggersView, RecipeAddsItsRuleNamedInTheLanguageOfTheClickInPlaceOfTheEmptyState) {
    TriggersScreenRig screen;
    EXPECT_NE(screen.view->findChild<QWidget*>(QStringLiteral("emptyRules")), nullptr);
    EXPECT_TRUE(screen.view->ruleCards().empty());

    screen.vm().setLanguage(QuorLanguage::tr);
    TriggersScreenRig::click(*screen.view, QStringLiteral("recipe4"));
    ASSERT_EQ(screen.vm().triggers().size(), 1U);
    const WakeTriggerRule& added = screen.vm().triggers().front();
    EXPECT_EQ(added.name, QStringLiteral("Aktif İndirme / Yükleme"));
    EXPECT_TRUE(added.isEnabled);
    EXPECT_EQ(added.conditions, std::vector{C::networkThroughputAbove(500)});
    EXPECT_EQ(screen.ui.controller.storedState().triggers, screen.vm().triggers());
    EXPECT_EQ(screen.view->findChild<QWidget*>(QStringLiteral("emptyRules")), nullptr);
    ASSERT_EQ(screen.view->ruleCards().size(), 1U);

    screen.vm().setLanguage(QuorLanguage::en);
    TriggersScreenRig::click(*screen.view, QStringLiteral("recipe4"));
    ASSERT_EQ(screen.vm().triggers().size(), 2U);
    EXPECT_EQ(screen.vm().triggers()[1].name, QStringLiteral("Active Download / Upload"));
    EXPECT_NE(screen.vm().triggers()[0].id, screen.vm().triggers()[1].id);
}

// The number of rows the card's condition chips take, after checking that each lies inside the chips'
// area and that the area is as tall as its rows need.
int chipRows(TriggerRuleCard& card) {
    auto* area = card.findChild<FlowConditionChips*>();
    EXPECT_EQ(area->height(), area->heightForWidth(area->width()));
    std::set<int> tops;
    for (const QWidget* chip : area->findChildren<QWidget*>(QStringLiteral("conditionChip"))) {
        EXPECT_TRUE(area->rect().contains(chip->geometry()))
            << chip->geometry().x() << "," << chip->geometry().y();
        tops.insert(chip->y());
    }
    return static_cast<int>(tops.size());
}

TEST(TriggerRuleCard, ConditionChipsWrapOntoMoreRowsInANarrowCard) {
    widgetApplication();
    WakeTriggerRule rule = onChargerRule("Desk");
    rule.conditions.insert(rule.conditions.end(),
                           {C::cpuUsageAbove(60), C::networkThroughputAbove(500), C::wifiConnected(),
                            C::audioPlaying(), C::externalDisplayConnected(1)});
    TriggerRuleCard card(TriggerRuleCardUIState::make(rule, false, QuorLanguage::en), QuorLanguage::en,
                         QColor(0xFFA95C));
    card.show();
    // A wide card keeps the six chips on one row; a narrow one wraps them.
    for (const auto& [width, wraps] : {std::pair{900, false}, std::pair{320, true}}) {
        SCOPED_TRACE(width);
        card.resize(width, card.heightForWidth(width));
        TriggersScreenRig::settle();
        if (wraps) {
            EXPECT_GE(chipRows(card), 2);
        } else {
            EXPECT_EQ(chipRows(card), 1);
        }
    }
    EXPECT_EQ(card.findChildren<QWidget*>(QStringLiteral("conditionChip")).size(), 6);
}

// Three rules on the charger: "Top" wins first and is stopped by hand (snoozed), then "Middle" runs
// and "Bottom" matches beside it.
class ThreeRulesOnCharger : public ::testing::Test {
  protected:
    ThreeRulesOnCharger()
        : screen({onChargerRule("Middle", 20), onChargerRule("Top", 30), onChargerRule("Bottom", 10)}) {
        screen.vm().evaluateTriggersNow(screen.vm().now());
        screen.vm().stopSession(WakeEndReason::manualStop);
        screen.vm().evaluateTriggersNow(screen.vm().now());
    }

    [[nodiscard]] QStringList statuses() {
        QStringList texts;
        for (TriggerRuleCard* card : screen.view->ruleCards()) {
            texts << card->statusText().value_or(QStringLiteral("-"));
        }
        return texts;
    }

    TriggersScreenRig screen;
};

TEST_F(ThreeRulesOnCharger, CardsShowActiveSnoozedAndMatchedInStoredOrder) {
    EXPECT_EQ(statuses(), (QStringList{"ACTIVE NOW", "SNOOZED", "MATCHED"}));
    EXPECT_EQ(screen.card(1).findChild<QAbstractButton*>(QStringLiteral("unsnoozeButton"))->text(),
              "Unsnooze");
    EXPECT_EQ(screen.card(0).findChild<QAbstractButton*>(QStringLiteral("unsnoozeButton")), nullptr);

    screen.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(statuses(), (QStringList{"ŞU AN AKTİF", "ERTELENDİ", "EŞLEŞTİ"}));
}

TEST_F(ThreeRulesOnCharger, ExpiredSnoozeLosesItsPillButKeepsUnsnoozeUntilTheEntryIsRemoved) {
    // The clock passes the 15-minute snooze; reading it moves only `now`, without an evaluation.
    screen.ui.controller.clock->suspend(16 * 60);
    screen.vm().extendActiveSession(60);
    // Still matched at the last evaluation, so the next pill in line shows.
    EXPECT_EQ(statuses(), (QStringList{"ACTIVE NOW", "MATCHED", "MATCHED"}));
    ASSERT_NE(screen.card(1).findChild<QAbstractButton*>(QStringLiteral("unsnoozeButton")), nullptr);

    TriggersScreenRig::click(screen.card(1), QStringLiteral("unsnoozeButton"));
    EXPECT_TRUE(screen.vm().snoozedTriggerUntil().isEmpty());
    EXPECT_EQ(screen.card(1).findChild<QAbstractButton*>(QStringLiteral("unsnoozeButton")), nullptr);
    // Unsnoozing evaluates at once: the higher rule takes the session over.
    EXPECT_EQ(statuses(), (QStringList{"MATCHED", "ACTIVE NOW", "MATCHED"}));
}

TEST_F(ThreeRulesOnCharger, UnsnoozeBeforeTheDateLetsTheRuleWinAtOnce) {
    TriggersScreenRig::click(screen.card(1), QStringLiteral("unsnoozeButton"));
    EXPECT_EQ(statuses(), (QStringList{"MATCHED", "ACTIVE NOW", "MATCHED"}));
    EXPECT_EQ(screen.vm().activeSession()->origin.triggerRuleID(), screen.vm().triggers()[1].id);
}

TEST_F(ThreeRulesOnCharger, EnableSwitchAndDeleteReachTheController) {
    const QUuid bottom = screen.vm().triggers()[2].id;
    TriggersScreenRig::click(screen.card(2), QStringLiteral("ruleEnabledSwitch"));
    EXPECT_FALSE(screen.vm().triggers()[2].isEnabled);
    EXPECT_FALSE(screen.ui.controller.storedState().triggers[2].isEnabled);
    EXPECT_FALSE(screen.card(2).findChild<QuorSwitch*>(QStringLiteral("ruleEnabledSwitch"))->isChecked());
    EXPECT_EQ(statuses(), (QStringList{"ACTIVE NOW", "SNOOZED", "-"}));

    TriggersScreenRig::click(screen.card(0), QStringLiteral("deleteRuleButton"));
    ASSERT_EQ(screen.vm().triggers().size(), 2U);
    EXPECT_EQ(screen.vm().triggers()[1].id, bottom);
    EXPECT_FALSE(screen.vm().activeSession()) << "deleting the running rule ends its session";
    EXPECT_EQ(screen.view->ruleCards().size(), 2U);
}

TEST_F(ThreeRulesOnCharger, EditingTheRunningRuleKeepsItsIdAndItsSession) {
    const WakeTriggerRule middle = screen.vm().triggers()[0];
    TriggersScreenRig::click(screen.card(0), QStringLiteral("editRuleButton"));
    ASSERT_NE(screen.view->editorSheet(), nullptr);
    EXPECT_EQ(screen.view->uiState().editingRule, middle);
    EXPECT_FALSE(screen.view->uiState().isCreatingNew);
    EXPECT_EQ(screen.sheet().findChild<QLabel*>(QStringLiteral("sheetTitle"))->text(), "Edit Smart Trigger");

    auto* name = screen.sheet().findChild<QLineEdit*>(QStringLiteral("nameField"));
    EXPECT_EQ(name->text(), "Middle");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Desk"));
    TriggersScreenRig::click(screen.sheet(), QStringLiteral("saveButton"));

    EXPECT_EQ(screen.view->editorSheet(), nullptr);
    EXPECT_EQ(screen.view->uiState(), WakeTriggersUIState{});
    WakeTriggerRule renamed = middle;
    renamed.name = QStringLiteral("Desk");
    EXPECT_EQ(screen.vm().triggers()[0], renamed);
    EXPECT_EQ(screen.vm().activeSession()->origin.triggerRuleID(), middle.id);
    EXPECT_EQ(statuses(), (QStringList{"ACTIVE NOW", "SNOOZED", "MATCHED"}));
    EXPECT_EQ(screen.vm().toastMessage(), "Trigger updated: Desk");
}

TEST_F(ThreeRulesOnCharger, AutomationSwitchStoresTheSettingAndEndsTheRuleSession) {
    auto* automation = screen.view->findChild<QuorSwitch*>(QStringLiteral("automationSwitch"));
    EXPECT_TRUE(automation->isChecked());
    TriggersScreenRig::click(*screen.view, QStringLiteral("automationSwitch"));
    EXPECT_FALSE(screen.vm().settings().triggersEnabled);
    EXPECT_FALSE(screen.ui.controller.storedState().settings.triggersEnabled);
    EXPECT_FALSE(screen.vm().activeSession());
    EXPECT_EQ(statuses(), (QStringList{"-", "SNOOZED", "-"}));

    screen.vm().updateSettings([](WakeSettings& settings) { settings.triggersEnabled = true; });
    EXPECT_TRUE(automation->isChecked());
}

}  // namespace
}  // namespace tavigo::testing
