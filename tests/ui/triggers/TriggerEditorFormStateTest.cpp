#include <gtest/gtest.h>

#include "UiRig.h"
#include "ui/triggers/TriggerEditorFormState.h"

namespace tavigo::testing {
namespace {

using C = TriggerCondition;
using Kind = ConditionKindOption;

const std::vector<RunningAppInfo> runningApps{{"org.gnome.Terminal", "Terminal", 410, false},
                                              {"org.mozilla.firefox", "Firefox", 512, true}};

TEST(TriggerEditorFormState, NewFormStartsWithTheDocumentedValuesAndTheFirstRunningApp) {
    const TriggerEditorFormState form = TriggerEditorFormState::opening(std::nullopt, runningApps);
    EXPECT_EQ(form.name, QString());
    EXPECT_TRUE(form.isEnabled);
    EXPECT_EQ(form.priority, 15);
    EXPECT_EQ(form.matchLogic, TriggerMatchLogic::all);
    EXPECT_TRUE(form.conditions.empty());
    EXPECT_EQ(form.policy, WakePowerPolicy::fullAwake);
    EXPECT_EQ(form.deactivationDelaySeconds, 0);
    EXPECT_EQ(form.selectedKind, Kind::powerAC);
    EXPECT_EQ(form.batteryThreshold, 50);
    EXPECT_EQ(form.selectedAppBundle, QStringLiteral("org.gnome.Terminal"));
    EXPECT_EQ(form.minExternalDisplays, 1);
    EXPECT_EQ(form.schedStartHour, 9);
    EXPECT_EQ(form.schedEndHour, 18);
    EXPECT_EQ(form.schedWeekdays, (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(form.cpuThreshold, 60);
    EXPECT_EQ(form.networkThresholdKBps, 500);
    EXPECT_EQ(TriggerEditorFormState::opening(std::nullopt, {}).selectedAppBundle, QString());
}

TEST(TriggerEditorFormState, EditedRuleFillsTheRuleFieldsAndKeepsItsIdOnSave) {
    const WakeTriggerRule rule{QUuid::createUuid(),
                               QStringLiteral("Desk"),
                               false,
                               42,
                               TriggerMatchLogic::any,
                               {C::audioPlaying(), C::cpuUsageAbove(70)},
                               WakePowerPolicy::presentationMode,
                               90};
    TriggerEditorFormState form = TriggerEditorFormState::opening(rule, runningApps);
    EXPECT_EQ(form.savedRule(rule.id), rule);
    form.name = QStringLiteral("  Desk setup \n");
    EXPECT_EQ(form.savedRule(rule.id)->name, QStringLiteral("Desk setup"));
}

struct ComposeCase {
    Kind kind;
    std::function<void(TriggerEditorFormState&)> edit;
    std::optional<TriggerCondition> expected;
};

TEST(TriggerEditorFormState, EachKindComposesItsConditionFromTheForm) {
    const ComposeCase cases[] = {
        {Kind::powerAC, {}, C::powerSource(PowerSourceRequirement::acPower)},
        {Kind::powerBattery, {}, C::powerSource(PowerSourceRequirement::batteryPower)},
        {Kind::batteryAbove, [](auto& f) { f.batteryThreshold = 35; },
         C::batteryLevel(BatteryComparison::atOrAbove, 35)},
        {Kind::appRunning, [](auto& f) { f.selectedAppBundle = "org.mozilla.firefox"; },
         C::appRunning("org.mozilla.firefox", "Firefox")},
        {Kind::appFrontmost, {}, C::appFrontmost("org.gnome.Terminal", "Terminal")},
        {Kind::appRunning, [](auto& f) { f.selectedAppBundle = "org.gone.App"; }, std::nullopt},
        {Kind::externalDisplay, [](auto& f) { f.minExternalDisplays = 3; }, C::externalDisplayConnected(3)},
        {Kind::wifi, [](auto& f) { f.wifiFilter = "  Office 5G "; }, C::wifiConnected("Office 5G")},
        {Kind::wifi, [](auto& f) { f.wifiFilter = " \t"; }, C::wifiConnected()},
        {Kind::schedule, [](auto& f) { f.schedStartHour = 22, f.schedEndHour = 6; },
         C::scheduleWindow({2, 3, 4, 5, 6}, 22, 0, 6, 0)},
        {Kind::schedule, [](auto& f) { f.schedWeekdays.clear(); }, std::nullopt},
        {Kind::cpuUsage, [](auto& f) { f.cpuThreshold = 85; }, C::cpuUsageAbove(85)},
        {Kind::externalVolume, [](auto& f) { f.volumeFilter = " Backup "; },
         C::externalVolumeMounted("Backup")},
        {Kind::externalVolume, {}, C::externalVolumeMounted()},
        {Kind::networkThroughput, [](auto& f) { f.networkThresholdKBps = 2000; },
         C::networkThroughputAbove(2000)},
        {Kind::audioPlaying, {}, C::audioPlaying()},
    };
    for (const ComposeCase& c : cases) {
        TriggerEditorFormState form = TriggerEditorFormState::opening(std::nullopt, runningApps);
        form.selectedKind = c.kind;
        if (c.edit) {
            c.edit(form);
        }
        EXPECT_EQ(form.composedCondition(runningApps), c.expected)
            << conditionKindLabel(c.kind, QuorLanguage::en).toStdString();
        EXPECT_EQ(form.addComposedCondition(runningApps), c.expected.has_value());
        EXPECT_EQ(form.conditions.size(), c.expected ? 1U : 0U);
    }
}

TEST(TriggerEditorFormState, ApplicationKindWithNothingRunningAddsNothing) {
    TriggerEditorFormState form = TriggerEditorFormState::opening(std::nullopt, {});
    form.selectedKind = Kind::appRunning;
    EXPECT_FALSE(form.addComposedCondition({}));
    EXPECT_TRUE(form.conditions.empty());
}

TEST(TriggerEditorFormState, AnEqualConditionIsAddedOnce) {
    TriggerEditorFormState form;
    EXPECT_TRUE(form.addComposedCondition({}));
    EXPECT_FALSE(form.addComposedCondition({}));
    EXPECT_EQ(form.conditions, std::vector{C::powerSource(PowerSourceRequirement::acPower)});
    form.selectedKind = Kind::powerBattery;
    EXPECT_TRUE(form.addComposedCondition({}));
    EXPECT_EQ(form.conditions.size(), 2U);
}

TEST(TriggerEditorFormState, FridayAndMondayStoreWeekdaysInAscendingOrder) {
    TriggerEditorFormState form;
    form.schedWeekdays.clear();
    form.selectedKind = Kind::schedule;
    form.toggleWeekday(6);
    form.toggleWeekday(2);
    form.toggleWeekday(4);
    form.toggleWeekday(4);
    ASSERT_TRUE(form.addComposedCondition({}));
    EXPECT_EQ(form.conditions.front(), C::scheduleWindow({2, 6}, 9, 0, 18, 0));
}

TEST(TriggerEditorFormState, SaveNeedsANameThatIsNotBlankAndACondition) {
    TriggerEditorFormState form;
    const QUuid id = QUuid::createUuid();
    form.name = QStringLiteral("Office");
    EXPECT_FALSE(form.canSave());
    EXPECT_EQ(form.savedRule(id), std::nullopt);
    form.addComposedCondition({});
    EXPECT_TRUE(form.canSave());
    form.name = QStringLiteral(" \t ");
    EXPECT_FALSE(form.canSave());
    EXPECT_EQ(form.savedRule(id), std::nullopt);
}

TEST(TriggerEditorFormState, NegativeDelayIsSavedAsZero) {
    const WakeTriggerRule stored{
        QUuid::createUuid(), QStringLiteral("Odd"),      true, 5, TriggerMatchLogic::all,
        {C::audioPlaying()}, WakePowerPolicy::fullAwake, -30};
    const TriggerEditorFormState form = TriggerEditorFormState::opening(stored, {});
    EXPECT_EQ(form.deactivationDelaySeconds, -30);
    EXPECT_EQ(form.savedRule(stored.id)->deactivationDelaySeconds, 0);
}

}  // namespace
}  // namespace tavigo::testing
