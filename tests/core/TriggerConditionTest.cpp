#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/json/JsonDocument.h"
#include "core/json/JsonUnion.h"
#include "core/model/TriggerCondition.h"
#include "core/model/TriggerMatchLogic.h"

namespace tavigo {
namespace {

using C = TriggerCondition;

QJsonValue parsed(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

QByteArray compact(const QJsonValue& json) {
    return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
}

template <class E>
void expectStringTableRoundTrips(std::initializer_list<const char*> expectedNames) {
    const auto cases = allCases<E>();
    ASSERT_EQ(cases.size(), expectedNames.size());
    auto name = expectedNames.begin();
    for (E value : cases) {
        EXPECT_EQ(enumToString(value), QLatin1StringView(*name));
        EXPECT_EQ(enumFromString<E>(QString::fromLatin1(*name)), value);
        ++name;
    }
    EXPECT_EQ(enumFromString<E>(u"ALL"), std::nullopt);
    EXPECT_EQ(enumFromString<E>(u""), std::nullopt);
}

TEST(TriggerEnumerations, StringTablesListCasesInDeclarationOrder) {
    expectStringTableRoundTrips<TriggerMatchLogic>({"all", "any"});
    expectStringTableRoundTrips<PowerSourceRequirement>({"acPower", "batteryPower"});
    expectStringTableRoundTrips<BatteryComparison>({"atOrAbove", "atOrBelow"});
}

struct IdCase {
    TriggerCondition condition;
    const char* id;
};

TEST(TriggerCondition, IdIsBuiltFromCaseAndPayload) {
    const IdCase cases[] = {
        {C::powerSource(PowerSourceRequirement::acPower), "power:acPower"},
        {C::batteryLevel(BatteryComparison::atOrBelow, 20), "battery:atOrBelow:20"},
        {C::appRunning("com.apple.Safari", "Safari"), "appRun:com.apple.Safari"},
        {C::appFrontmost(" com.apple.Music ", "Music"), "appFront: com.apple.Music "},
        {C::externalDisplayConnected(1), "display:1"},
        {C::wifiConnected(), "wifi:*"},
        {C::wifiConnected(""), "wifi:"},
        {C::wifiConnected("Office"), "wifi:Office"},
        {C::scheduleWindow({6, 2, 4}, 22, 30, 6, 0), "sched:[2, 4, 6]:22:30-6:0"},
        {C::scheduleWindow({3, 3}, 9, 5, 18, 0), "sched:[3, 3]:9:5-18:0"},
        {C::scheduleWindow({}, 0, 0, 0, 0), "sched:[]:0:0-0:0"},
        {C::cpuUsageAbove(64.9), "cpu:64"},
        {C::cpuUsageAbove(-0.5), "cpu:0"},
        {C::cpuUsageAbove(-1.5), "cpu:-1"},
        {C::externalVolumeMounted(), "vol:*"},
        {C::externalVolumeMounted(""), "vol:"},
        {C::externalVolumeMounted("Backup"), "vol:Backup"},
        {C::networkThroughputAbove(500.99), "net:500"},
        {C::audioPlaying(), "audio:playing"},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(c.condition.id(), QString::fromUtf8(c.id));
    }
    EXPECT_EQ(C::appRunning("com.a", "One").id(), C::appRunning("com.a", "Other").id());
}

TEST(TriggerCondition, EveryCaseRoundTripsThroughJson) {
    const TriggerCondition conditions[] = {
        C::powerSource(PowerSourceRequirement::batteryPower),
        C::batteryLevel(BatteryComparison::atOrAbove, 80),
        C::appRunning("org.gnome.Nautilus", "Files"),
        C::appFrontmost("", "  "),
        C::externalDisplayConnected(2),
        C::wifiConnected(),
        C::wifiConnected(" Ofis "),
        C::scheduleWindow({6, 2, 2}, 25, -1, 6, 0),
        C::cpuUsageAbove(64.9),
        C::externalVolumeMounted(),
        C::externalVolumeMounted("Yedek"),
        C::networkThroughputAbove(0.25),
        C::audioPlaying(),
    };
    for (const TriggerCondition& condition : conditions) {
        const QByteArray text = prettyJson(toJson(condition));
        const JsonResult<QJsonValue> json = parseJson(text);
        ASSERT_TRUE(json.ok());
        const JsonResult<TriggerCondition> back = fromJson<TriggerCondition>(*json);
        ASSERT_TRUE(back.ok()) << text.toStdString() << back.error().description().toStdString();
        EXPECT_EQ(*back, condition) << text.toStdString();
    }
}

TEST(TriggerCondition, WritesTheStoredForms) {
    EXPECT_EQ(compact(toJson(C::powerSource(PowerSourceRequirement::acPower))),
              R"({"powerSource":{"_0":"acPower"}})");
    EXPECT_EQ(compact(toJson(C::wifiConnected())), R"({"wifiConnected":{}})");
    EXPECT_EQ(compact(toJson(C::wifiConnected("Home"))), R"({"wifiConnected":{"ssidFilter":"Home"}})");
    EXPECT_EQ(compact(toJson(C::externalVolumeMounted())), R"({"externalVolumeMounted":{}})");
    EXPECT_EQ(compact(toJson(C::audioPlaying())), R"({"audioPlaying":{}})");
    EXPECT_EQ(
        compact(toJson(C::scheduleWindow({2, 3, 4, 5, 6}, 9, 0, 18, 0))),
        R"({"scheduleWindow":{"endHour":18,"endMinute":0,"startHour":9,"startMinute":0,"weekdays":[2,3,4,5,6]}})");
}

TEST(TriggerCondition, ReadsTheDocumentedForms) {
    EXPECT_EQ(fromJson<TriggerCondition>(parsed(R"({"audioPlaying":{}})")).value(), C::audioPlaying());
    EXPECT_EQ(fromJson<TriggerCondition>(parsed(R"({"wifiConnected":{}})")).value(), C::wifiConnected());
    EXPECT_EQ(
        fromJson<TriggerCondition>(parsed(R"({"externalVolumeMounted":{"volumeNameFilter":null}})")).value(),
        C::externalVolumeMounted());
    EXPECT_EQ(fromJson<TriggerCondition>(parsed(R"({"powerSource":{"_0":"batteryPower"}})")).value(),
              C::powerSource(PowerSourceRequirement::batteryPower));
}

struct BadCondition {
    const char* json;
    const char* expectedMessagePart;
};

TEST(TriggerCondition, RejectsMalformedObjects) {
    const BadCondition cases[] = {
        {R"({})", "Invalid number of keys found, expected one."},
        {R"({"audioPlaying":{},"cpuUsageAbove":{"percent":50}})",
         "Invalid number of keys found, expected one."},
        {R"({"bluetoothNearby":{}})", "Invalid number of keys found, expected one."},
        {R"({"powerSource":{"_0":"solar"}})", "unknown value"},
        {R"({"powerSource":{}})", "missing required value"},
        {R"({"batteryLevel":{"comparison":"atOrAbove"}})", "missing required value"},
        {R"({"batteryLevel":{"comparison":"atOrAbove","percent":20.5}})", "expected a 32-bit integer"},
        {R"({"cpuUsageAbove":{"percent":"65"}})", "expected a number"},
        {R"({"wifiConnected":{"ssidFilter":7}})", "expected a string"},
        {R"({"scheduleWindow":{"weekdays":[2,"3"],"startHour":9,"startMinute":0,"endHour":18,"endMinute":0}})",
         "expected a 32-bit integer"},
        {R"({"appRunning":{"bundleIdentifier":"com.a"}})", "missing required value"},
        {R"({"audioPlaying":[]})", "expected"},
    };
    for (const BadCondition& c : cases) {
        const JsonResult<TriggerCondition> result =
            fromJson<TriggerCondition>(parsed(c.json), "conditions[0]");
        ASSERT_FALSE(result.ok()) << c.json;
        EXPECT_TRUE(result.error().message.contains(QLatin1StringView(c.expectedMessagePart)))
            << c.json << " gave " << result.error().description().toStdString();
        EXPECT_TRUE(result.error().path.startsWith(u"conditions[0]")) << result.error().path.toStdString();
    }
}

}  // namespace
}  // namespace tavigo
