#include <gtest/gtest.h>

#include <QTimeZone>
#include <functional>

#include "core/engine/WakeTriggerEvaluator.h"

namespace tavigo {
namespace {

using C = TriggerCondition;

// Istanbul keeps UTC+3 all year, so local times below are plain to read.
const WakeCalendar istanbul(QTimeZone("Europe/Istanbul"));

// 2026-12-11 is a Friday (weekday 6).
QDateTime localTime(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, 30), istanbul.zone()).toUTC();
}

SystemEnvironmentSnapshot snapshotAt(QDateTime timestamp) {
    SystemEnvironmentSnapshot snapshot;
    snapshot.timestamp = std::move(timestamp);
    return snapshot;
}

WakeTriggerRule rule(QString name, int priority, std::vector<TriggerCondition> conditions,
                     bool isEnabled = true, TriggerMatchLogic logic = TriggerMatchLogic::all) {
    return WakeTriggerRule::make(QUuid::createUuid(), std::move(name), isEnabled, priority, logic,
                                 std::move(conditions), WakePowerPolicy::fullAwake, 0);
}

class WakeTriggerEvaluatorTest : public ::testing::Test {
  protected:
    WakeTriggerEvaluationResult evaluate(const std::vector<WakeTriggerRule>& rules,
                                         const QHash<QUuid, QDateTime>& snoozes = {},
                                         const QLocale& locale = QLocale(QLocale::English,
                                                                         QLocale::UnitedStates)) {
        return WakeTriggerEvaluator(locale).evaluate(rules, snapshot, snoozes, istanbul);
    }

    SystemEnvironmentSnapshot snapshot = snapshotAt(localTime(11, 12, 0));
    const TriggerCondition holds = C::audioPlaying();
    const TriggerCondition fails = C::cpuUsageAbove(50);

    void SetUp() override { snapshot.isAudioPlaying = true; }
};

TEST_F(WakeTriggerEvaluatorTest, HigherPriorityWinsThenNameThenStoredOrder) {
    const auto low = rule("Alpha", 5, {holds});
    const auto high = rule("zulu", 9, {holds});
    EXPECT_EQ(evaluate({low, high}).winningRule, high);

    const auto beta = rule("beta", 10, {holds});
    const auto alpha = rule("Alpha", 10, {holds});
    for (const char* localeName : {"en_US", "tr_TR"}) {
        EXPECT_EQ(evaluate({beta, alpha}, {}, QLocale(localeName)).winningRule, alpha) << localeName;
    }

    // Names that differ only in case are equal, so the stored order decides.
    const auto first = rule("Backup", 10, {holds});
    const auto second = rule("backup", 10, {holds});
    EXPECT_EQ(evaluate({first, second}).winningRule, first);
    EXPECT_EQ(evaluate({second, first}).winningRule, second);
}

TEST_F(WakeTriggerEvaluatorTest, NamesSortByTheUsersLocale) {
    // Turkish puts dotless ı before i; the root order puts it after.
    const auto dotless = rule("ılık", 10, {holds});
    const auto dotted = rule("ilik", 10, {holds});
    EXPECT_EQ(evaluate({dotted, dotless}, {}, QLocale("tr_TR")).winningRule, dotless);
    EXPECT_EQ(evaluate({dotless, dotted}, {}, QLocale("en_US")).winningRule, dotted);
}

TEST_F(WakeTriggerEvaluatorTest, DisabledAndEmptyRulesAreInNeitherSet) {
    const auto disabled = rule("Disabled", 50, {holds}, false);
    const auto emptyAll = rule("Empty all", 50, {});
    const auto emptyAny = rule("Empty any", 50, {}, true, TriggerMatchLogic::any);
    const auto notHolding = rule("Not holding", 50, {fails});
    const WakeTriggerEvaluationResult result = evaluate({disabled, emptyAll, emptyAny, notHolding},
                                                        {{disabled.id, snapshot.timestamp.addSecs(600)},
                                                         {emptyAll.id, snapshot.timestamp.addSecs(600)},
                                                         {notHolding.id, snapshot.timestamp.addSecs(600)}});
    EXPECT_EQ(result, WakeTriggerEvaluationResult{});
}

TEST_F(WakeTriggerEvaluatorTest, ASnoozeHoldsOnlyWhileTheSnapshotIsStrictlyEarlier) {
    const auto preferred = rule("Preferred", 20, {holds});
    const auto fallback = rule("Fallback", 10, {holds});

    WakeTriggerEvaluationResult result =
        evaluate({preferred, fallback}, {{preferred.id, snapshot.timestamp.addSecs(1)}});
    EXPECT_EQ(result.winningRule, fallback);
    EXPECT_EQ(result.matchedRuleIDs, (QSet<QUuid>{preferred.id, fallback.id}));
    EXPECT_EQ(result.snoozedRuleIDs, QSet<QUuid>{preferred.id});

    for (const QDateTime& until : {snapshot.timestamp, snapshot.timestamp.addSecs(-1)}) {
        result = evaluate({preferred, fallback}, {{preferred.id, until}});
        EXPECT_EQ(result.winningRule, preferred);
        EXPECT_TRUE(result.snoozedRuleIDs.isEmpty());
    }

    result = evaluate({preferred}, {{preferred.id, snapshot.timestamp.addSecs(60)}});
    EXPECT_EQ(result.winningRule, std::nullopt);
    EXPECT_EQ(result.matchedRuleIDs, QSet<QUuid>{preferred.id});
}

TEST_F(WakeTriggerEvaluatorTest, MatchLogicCombinesConditions) {
    const WakeTriggerEvaluator evaluator(QLocale("en_US"));
    const auto check = [&](TriggerMatchLogic logic, std::vector<TriggerCondition> conditions) {
        return evaluator.ruleMatches(rule("r", 0, std::move(conditions), false, logic), snapshot, istanbul);
    };
    EXPECT_TRUE(check(TriggerMatchLogic::all, {holds, holds}));
    EXPECT_FALSE(check(TriggerMatchLogic::all, {holds, fails}));
    EXPECT_TRUE(check(TriggerMatchLogic::any, {fails, holds}));
    EXPECT_FALSE(check(TriggerMatchLogic::any, {fails, fails}));
    EXPECT_FALSE(check(TriggerMatchLogic::any, {}));
}

struct ConditionCase {
    const char* what;
    TriggerCondition condition;
    std::function<void(SystemEnvironmentSnapshot&)> prepare;
    bool expected;
};

BatteryPowerState battery(int percent, bool pluggedIn) {
    BatteryPowerState power;
    power.hasBattery = true;
    power.chargePercent = percent;
    power.isPluggedIn = pluggedIn;
    return power;
}

void runConditionCases(const std::vector<ConditionCase>& cases, const QLocale& locale) {
    const WakeTriggerEvaluator evaluator(locale);
    for (const ConditionCase& c : cases) {
        SystemEnvironmentSnapshot snapshot = snapshotAt(localTime(11, 12, 0));
        c.prepare(snapshot);
        EXPECT_EQ(evaluator.evaluateCondition(c.condition, snapshot, istanbul), c.expected)
            << c.what << " in " << locale.name().toStdString();
    }
}

TEST(WakeTriggerEvaluatorConditions, PowerDisplaysLoadAndAudio) {
    const auto noBatteryUnplugged = [](SystemEnvironmentSnapshot& s) { s.power.isPluggedIn = false; };
    runConditionCases(
        {
            {"AC without battery", C::powerSource(PowerSourceRequirement::acPower), noBatteryUnplugged, true},
            {"battery power without battery", C::powerSource(PowerSourceRequirement::batteryPower),
             noBatteryUnplugged, false},
            {"AC on battery", C::powerSource(PowerSourceRequirement::acPower),
             [](auto& s) { s.power = battery(50, false); }, false},
            {"battery power on battery", C::powerSource(PowerSourceRequirement::batteryPower),
             [](auto& s) { s.power = battery(50, false); }, true},
            {"level without battery", C::batteryLevel(BatteryComparison::atOrAbove, 0), [](auto&) {}, false},
            {"at or above, equal", C::batteryLevel(BatteryComparison::atOrAbove, 50),
             [](auto& s) { s.power = battery(50, true); }, true},
            {"at or above, lower", C::batteryLevel(BatteryComparison::atOrAbove, 51),
             [](auto& s) { s.power = battery(50, true); }, false},
            {"at or below, equal", C::batteryLevel(BatteryComparison::atOrBelow, 50),
             [](auto& s) { s.power = battery(50, true); }, true},
            {"at or below, higher", C::batteryLevel(BatteryComparison::atOrBelow, 49),
             [](auto& s) { s.power = battery(50, true); }, false},
            {"display 0 without display", C::externalDisplayConnected(0), [](auto&) {}, false},
            {"display 0 with one", C::externalDisplayConnected(0),
             [](auto& s) { s.externalDisplayCount = 1; }, true},
            {"display 2 with one", C::externalDisplayConnected(2),
             [](auto& s) { s.externalDisplayCount = 1; }, false},
            {"cpu at threshold", C::cpuUsageAbove(65), [](auto& s) { s.cpuUsagePercent = 65; }, true},
            {"cpu below", C::cpuUsageAbove(65), [](auto& s) { s.cpuUsagePercent = 64.99; }, false},
            {"net 0 without traffic", C::networkThroughputAbove(0), [](auto&) {}, false},
            {"net 0 under 1 KB/s", C::networkThroughputAbove(0),
             [](auto& s) { s.setNetworkThroughputKBps(0.9); }, false},
            {"net 0 at 1 KB/s", C::networkThroughputAbove(0), [](auto& s) { s.setNetworkThroughputKBps(1); },
             true},
            {"net 500 at 500", C::networkThroughputAbove(500),
             [](auto& s) { s.setNetworkThroughputKBps(500); }, true},
            {"audio silent", C::audioPlaying(), [](auto&) {}, false},
            {"audio playing", C::audioPlaying(), [](auto& s) { s.isAudioPlaying = true; }, true},
        },
        QLocale("en_US"));
}

RunningAppInfo app(QString bundleIdentifier, QString name, bool isFrontmost = false) {
    return {std::move(bundleIdentifier), std::move(name), 100, isFrontmost};
}

TEST(WakeTriggerEvaluatorConditions, ApplicationsMatchByIdentifierThenByName) {
    const auto safariInFront = [](SystemEnvironmentSnapshot& s) {
        s.runningApps = {app("com.apple.Safari", "Safari", true), app("org.gnome.Nautilus", "Files")};
        s.frontmostBundleID = "com.apple.Safari";
    };
    const auto frontUnknown = [](SystemEnvironmentSnapshot& s) {
        s.runningApps = {app("com.apple.Safari", "Safari", true), app("org.gnome.Nautilus", "Files")};
    };
    const std::vector<ConditionCase> cases = {
        {"running by id, any case", C::appRunning(" ORG.GNOME.NAUTILUS\n", ""), safariInFront, true},
        {"running by name when the id is not running", C::appRunning("org.other", "files"), safariInFront,
         true},
        {"running, neither", C::appRunning("org.other", "Other"), safariInFront, false},
        {"running, blanks only", C::appRunning("  ", " "), safariInFront, false},
        {"front by id with blanks and capitals", C::appFrontmost(" COM.APPLE.SAFARI ", ""), safariInFront,
         true},
        {"front id known and different: the name does not rescue it",
         C::appFrontmost("org.gnome.Nautilus", "Safari"), safariInFront, false},
        {"front id unknown: name of the frontmost app", C::appFrontmost("com.apple.Safari", " safari "),
         frontUnknown, true},
        {"front id unknown: name of a background app", C::appFrontmost("org.gnome.Nautilus", "Files"),
         frontUnknown, false},
        {"no id given: falls back to the name", C::appFrontmost("", "Safari"), safariInFront, true},
    };
    runConditionCases(cases, QLocale("en_US"));
    runConditionCases(cases, QLocale("tr_TR"));
}

TEST(WakeTriggerEvaluatorConditions, NamesAndFiltersFollowTheLocalesCaseRules) {
    const auto turkishApp = [](SystemEnvironmentSnapshot& s) {
        s.runningApps = {app("tr.kirmizi", "kırmızı")};
    };
    const auto turkishNetwork = [](SystemEnvironmentSnapshot& s) {
        s.wifiConnected = true;
        s.wifiSSID = QStringLiteral("OFİS-5G");
    };
    runConditionCases(
        {
            {"dotless capital I lowers to ı", C::appRunning("", "KIRMIZI"), turkishApp, true},
            {"dotted capital İ lowers to i", C::wifiConnected("ofis"), turkishNetwork, true},
        },
        QLocale("tr_TR"));
    runConditionCases(
        {
            {"capital I lowers to i", C::appRunning("", "KIRMIZI"), turkishApp, false},
            {"İ keeps its dot", C::wifiConnected("ofis"), turkishNetwork, false},
        },
        QLocale("en_US"));
}

TEST(WakeTriggerEvaluatorConditions, WifiAndVolumesWithFilters) {
    const auto connectedTo = [](std::optional<QString> ssid) {
        return [ssid](SystemEnvironmentSnapshot& s) {
            s.wifiConnected = true;
            s.wifiSSID = ssid;
        };
    };
    const auto volumes = [](SystemEnvironmentSnapshot& s) {
        s.mountedExternalVolumes = {{"Internal Backup", "/mnt/a", false, 1, 1},
                                    {"Müzik Arşivi", "/media/b", true, 1, 1}};
    };
    runConditionCases(
        {
            {"wifi off", C::wifiConnected(), [](auto&) {}, false},
            {"wifi without filter", C::wifiConnected(), connectedTo(std::nullopt), true},
            {"blank filter is no filter", C::wifiConnected("   "), connectedTo(std::nullopt), true},
            {"filter with unknown network name", C::wifiConnected("Home"), connectedTo(std::nullopt), false},
            {"filter with empty network name", C::wifiConnected("Home"), connectedTo(QString()), false},
            {"filter contained, trimmed, any case", C::wifiConnected(" home "), connectedTo("MyHome-5G"),
             true},
            {"filter not contained", C::wifiConnected("Office"), connectedTo("MyHome-5G"), false},
            {"diacritics count", C::wifiConnected("Cafe"), connectedTo("Café"), false},
            {"no volumes", C::externalVolumeMounted(), [](auto&) {}, false},
            {"only internal volumes", C::externalVolumeMounted(),
             [](auto& s) {
                 s.mountedExternalVolumes = {{"Data", "/data", false, 1, 1}};
             },
             false},
            {"an external volume", C::externalVolumeMounted(), volumes, true},
            {"blank volume filter", C::externalVolumeMounted(" "), volumes, true},
            {"filter matches an external volume", C::externalVolumeMounted("müzik"), volumes, true},
            {"filter matches only an internal volume", C::externalVolumeMounted("Backup"), volumes, false},
        },
        QLocale("en_US"));
}

struct ScheduleCase {
    const char* what;
    std::vector<int> weekdays;
    int startHour, startMinute, endHour, endMinute;
    QDateTime at;
    bool expected;
};

TEST(WakeTriggerEvaluatorSchedule, WindowsAreReadInTheCalendarsZone) {
    const std::vector<int> friday = {6};
    const ScheduleCase cases[] = {
        {"over midnight, Friday evening", friday, 22, 0, 6, 0, localTime(11, 23, 30), true},
        {"over midnight, Saturday before the end", friday, 22, 0, 6, 0, localTime(12, 5, 59), true},
        {"over midnight, Saturday at the end", friday, 22, 0, 6, 0, localTime(12, 6, 0), false},
        {"over midnight, Friday early hours belong to Thursday", friday, 22, 0, 6, 0, localTime(11, 5, 0),
         false},
        {"over midnight, between end and start", friday, 22, 0, 6, 0, localTime(11, 12, 0), false},
        {"over midnight, Saturday night begins Saturday's window", friday, 22, 0, 6, 0, localTime(12, 22, 0),
         false},
        {"Sunday morning belongs to Saturday", {7}, 22, 0, 6, 0, localTime(13, 1, 0), true},
        {"equal start and end: whole day", friday, 9, 0, 9, 0, localTime(11, 3, 0), true},
        {"equal start and end: other day", friday, 9, 0, 9, 0, localTime(12, 12, 0), false},
        {"start minute included", friday, 9, 0, 18, 0, localTime(11, 9, 0), true},
        {"end minute excluded", friday, 9, 0, 18, 0, localTime(11, 18, 0), false},
        {"last minute", friday, 9, 0, 18, 0, localTime(11, 17, 59), true},
        {"weekday not listed", {2, 3, 4, 5}, 9, 0, 18, 0, localTime(11, 12, 0), false},
        {"duplicates and order do not matter", {7, 6, 6}, 9, 0, 18, 0, localTime(11, 12, 0), true},
        {"no weekdays", {}, 0, 0, 0, 0, localTime(11, 12, 0), false},
        {"out-of-range weekdays only", {0, 8}, 0, 0, 0, 0, localTime(11, 12, 0), false},
        {"clamped to 00:00-23:59, last minute excluded", friday, -4, -1, 30, 75, localTime(11, 23, 59),
         false},
        {"clamped to 00:00-23:59, first minute", friday, -4, -1, 30, 75, localTime(11, 0, 0), true},
        {"invalid date", friday, 9, 0, 9, 0, QDateTime(), false},
    };
    for (const ScheduleCase& c : cases) {
        EXPECT_EQ(WakeTriggerEvaluator::isInsideScheduleWindow(c.at, c.weekdays, c.startHour, c.startMinute,
                                                               c.endHour, c.endMinute, istanbul),
                  c.expected)
            << c.what;
    }
}

TEST(WakeTriggerEvaluatorSchedule, TheSameInstantDependsOnTheZone) {
    // Friday 23:30 in Istanbul is Friday 20:30 in UTC.
    const QDateTime instant = localTime(11, 23, 30);
    const std::vector<int> friday = {6};
    EXPECT_TRUE(WakeTriggerEvaluator::isInsideScheduleWindow(instant, friday, 22, 0, 6, 0, istanbul));
    EXPECT_FALSE(WakeTriggerEvaluator::isInsideScheduleWindow(instant, friday, 22, 0, 6, 0,
                                                              WakeCalendar(QTimeZone::utc())));

    const WakeTriggerEvaluator evaluator;
    EXPECT_TRUE(
        evaluator.evaluateCondition(C::scheduleWindow(friday, 22, 0, 6, 0), snapshotAt(instant), istanbul));
}

TEST(WakeTriggerEvaluatorSchedule, TheRepeatedHourIsReadByTheWallClockBothTimes) {
    // New York goes back from 02:00 EDT to 01:00 EST on Sunday 3 November 2024.
    const WakeCalendar newYork(QTimeZone("America/New_York"));
    const std::vector<int> sunday = {1};
    const auto inside = [&](int hour, int minute) {
        return WakeTriggerEvaluator::isInsideScheduleWindow(
            QDateTime(QDate(2024, 11, 3), QTime(hour, minute), QTimeZone::utc()), sunday, 1, 0, 1, 45,
            newYork);
    };
    EXPECT_TRUE(inside(5, 30)) << "01:30 EDT";
    EXPECT_FALSE(inside(5, 50)) << "01:50 EDT";
    EXPECT_TRUE(inside(6, 30)) << "01:30 EST";
    EXPECT_FALSE(inside(6, 50)) << "01:50 EST";
}

}  // namespace
}  // namespace tavigo
