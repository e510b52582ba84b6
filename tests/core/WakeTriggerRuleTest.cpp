#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "core/json/JsonDocument.h"
#include "core/model/WakeTriggerRule.h"

namespace tavigo {
namespace {

using C = TriggerCondition;

WakeTriggerRule sampleRule() {
    return WakeTriggerRule::make(QUuid::createUuid(), QStringLiteral("Derleme ≥ %65"), true, -3,
                                 TriggerMatchLogic::any,
                                 {C::cpuUsageAbove(65), C::wifiConnected("Ofis"), C::audioPlaying()},
                                 WakePowerPolicy::presentationMode, 12.5);
}

TEST(WakeTriggerRule, MakeRaisesANegativeDelayToZeroButReadingKeepsIt) {
    EXPECT_EQ(
        WakeTriggerRule::make({}, {}, true, 0, TriggerMatchLogic::all, {}, {}, -5).deactivationDelaySeconds,
        0);
    EXPECT_EQ(
        WakeTriggerRule::make({}, {}, true, 0, TriggerMatchLogic::all, {}, {}, 7).deactivationDelaySeconds,
        7);

    QJsonObject json = toJson(sampleRule()).toObject();
    json.insert("deactivationDelaySeconds", -5);
    EXPECT_EQ(fromJson<WakeTriggerRule>(json)->deactivationDelaySeconds, -5);
}

TEST(WakeTriggerRule, RoundTripsThroughJsonWithExactlyItsEightKeys) {
    const WakeTriggerRule rule = sampleRule();
    const QJsonObject json = toJson(rule).toObject();
    EXPECT_EQ(json.keys(), (QStringList{"conditions", "deactivationDelaySeconds", "id", "isEnabled",
                                        "matchLogic", "name", "policy", "priority"}));
    EXPECT_EQ(json.value("id").toString(), rule.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(json.value("matchLogic").toString(), "any");

    const JsonResult<QJsonValue> reparsed = parseJson(prettyJson(json));
    ASSERT_TRUE(reparsed.ok());
    const JsonResult<WakeTriggerRule> back = fromJson<WakeTriggerRule>(*reparsed);
    ASSERT_TRUE(back.ok()) << back.error().description().toStdString();
    EXPECT_EQ(*back, rule);
}

TEST(WakeTriggerRule, EveryKeyIsRequiredAndABadConditionFailsTheRule) {
    const QJsonObject good = toJson(sampleRule()).toObject();
    for (const QString& key : good.keys()) {
        QJsonObject missing = good;
        missing.remove(key);
        const JsonResult<WakeTriggerRule> result = fromJson<WakeTriggerRule>(missing, "triggers[1]");
        ASSERT_FALSE(result.ok()) << key.toStdString();
        EXPECT_EQ(result.error().path, "triggers[1]." + key);
    }

    QJsonObject badCondition = good;
    badCondition.insert("conditions", QJsonDocument::fromJson(R"([{"audioPlaying":{}},{}])").array());
    const JsonResult<WakeTriggerRule> result = fromJson<WakeTriggerRule>(badCondition, "triggers[1]");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().path, "triggers[1].conditions[1]");
    EXPECT_EQ(result.error().message, "Invalid number of keys found, expected one.");
}

TEST(WakeTriggerRule, DefaultTemplatesDifferByLanguageOnlyInNamesAndIds) {
    const std::vector<WakeTriggerRule> english = WakeTriggerRule::defaultTemplates(false);
    const std::vector<WakeTriggerRule> turkish = WakeTriggerRule::defaultTemplates(true);
    ASSERT_EQ(english.size(), 5u);
    ASSERT_EQ(turkish.size(), 5u);

    QSet<QUuid> ids;
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_FALSE(english[i].isEnabled);
        EXPECT_EQ(english[i].matchLogic, TriggerMatchLogic::all);
        WakeTriggerRule renamed = turkish[i];
        renamed.id = english[i].id;
        renamed.name = english[i].name;
        EXPECT_EQ(renamed, english[i]);
        EXPECT_NE(turkish[i].name, english[i].name);
        ids << english[i].id << turkish[i].id;
    }
    EXPECT_EQ(ids.size(), 10);
    EXPECT_FALSE(ids.contains(QUuid()));
}

TEST(WakeTriggerRule, DefaultTemplatesAreTheFiveStarterRules) {
    const std::vector<WakeTriggerRule> english = WakeTriggerRule::defaultTemplates(false);
    const std::vector<WakeTriggerRule> turkish = WakeTriggerRule::defaultTemplates(true);
    const WakePowerPolicy systemAndDisks{false, true, false, true, false};
    const std::vector<WakeTriggerRule> expected = {
        {{},
         "AC Power + External Display",
         false,
         20,
         TriggerMatchLogic::all,
         {C::powerSource(PowerSourceRequirement::acPower), C::externalDisplayConnected(1)},
         WakePowerPolicy::fullAwake,
         15},
        {{},
         "Heavy Build / Render (CPU ≥ 65%)",
         false,
         15,
         TriggerMatchLogic::all,
         {C::cpuUsageAbove(65)},
         WakePowerPolicy::systemOnlyDisplayMaySleep,
         60},
        {{},
         "Weekday Work Hours (09:00–18:00)",
         false,
         10,
         TriggerMatchLogic::all,
         {C::scheduleWindow({2, 3, 4, 5, 6}, 9, 0, 18, 0), C::powerSource(PowerSourceRequirement::acPower)},
         WakePowerPolicy::fullAwake,
         0},
        {{},
         "External Drive Connected (Backup)",
         false,
         12,
         TriggerMatchLogic::all,
         {C::externalVolumeMounted()},
         systemAndDisks,
         30},
        {{},
         "Active Download / Upload (Net ≥ 500 KB/s)",
         false,
         16,
         TriggerMatchLogic::all,
         {C::networkThroughputAbove(500)},
         WakePowerPolicy::systemOnlyDisplayMaySleep,
         45},
    };
    const QStringList turkishNames = {"Prizde + Harici Monitör", "Ağır Derleme / Render (CPU ≥ %65)",
                                      "Hafta İçi Mesai (09:00–18:00)", "Harici Disk Takılıyken (Yedekleme)",
                                      "Aktif İndirme / Yükleme (Ağ ≥ 500 KB/s)"};
    ASSERT_EQ(english.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        WakeTriggerRule withoutId = english[i];
        withoutId.id = QUuid();
        EXPECT_EQ(withoutId, expected[i]) << i;
        EXPECT_EQ(turkish[i].name, turkishNames[static_cast<qsizetype>(i)]);
    }
}

}  // namespace
}  // namespace tavigo
