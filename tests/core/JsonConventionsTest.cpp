#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include "core/json/IsoDate.h"
#include "core/json/JsonDocument.h"
#include "core/json/JsonUnion.h"
#include "core/model/ActiveWakeSession.h"
#include "core/model/BatteryPowerState.h"
#include "core/model/MountedVolumeInfo.h"
#include "core/model/QuickDurationPreset.h"
#include "core/model/RunningAppInfo.h"
#include "core/model/WakeSessionHistoryEntry.h"

namespace tavigo {
namespace {

QJsonValue json(const char* text) {
    return *parseJson(QByteArray(text));
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

TEST(IsoDate, WritesUtcWithWholeSeconds) {
    const QDateTime date = QDateTime(QDate(2026, 3, 1), QTime(10, 15, 30, 750), QTimeZone(3 * 3600));
    EXPECT_EQ(isoDateText(date), "2026-03-01T07:15:30Z");
}

TEST(IsoDate, ReadsOnlyInternetDateTimesWithZoneAndWholeSeconds) {
    struct Case {
        const char* text;
        std::optional<QDateTime> expected;
    };
    const Case cases[] = {
        {"2026-03-01T07:15:30Z", utc(2026, 3, 1, 7, 15, 30)},
        {"2026-03-01T10:15:30+03:00", utc(2026, 3, 1, 7, 15, 30)},
        {"2026-03-01T00:15:30-01:30", utc(2026, 3, 1, 1, 45, 30)},
        {"2026-03-01T07:15:30.250Z", std::nullopt},  // fractional seconds
        {"2026-03-01T07:15:30", std::nullopt},       // no zone designator
        {"2026-03-01 07:15:30Z", std::nullopt},
        {"2026-02-30T07:15:30Z", std::nullopt},
        {"2026-03-01T24:00:00Z", std::nullopt},
        {"2026-03-01T07:15:30+0300", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseIsoDate(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(JsonCodec, UuidIsWrittenUpperCaseAndReadInEitherCase) {
    const QUuid id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    EXPECT_EQ(toJson(id).toString(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(*fromJson<QUuid>(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")), id);
    EXPECT_FALSE(fromJson<QUuid>(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")).ok());
    EXPECT_FALSE(fromJson<QUuid>(QStringLiteral("not-a-uuid")).ok());
}

TEST(JsonCodec, NumbersAreCheckedForKindAndRange) {
    EXPECT_EQ(*fromJson<int>(QJsonValue(42)), 42);
    EXPECT_FALSE(fromJson<int>(QJsonValue(1.5)).ok());
    EXPECT_FALSE(fromJson<int>(QJsonValue(qint64(1) << 40)).ok());
    EXPECT_FALSE(fromJson<int>(QJsonValue(QStringLiteral("42"))).ok());
    EXPECT_EQ(*fromJson<double>(QJsonValue(900)), 900.0);
    EXPECT_FALSE(fromJson<double>(QJsonValue(true)).ok());
    EXPECT_FALSE(fromJson<quint64>(QJsonValue(-1)).ok());
    EXPECT_EQ(*fromJson<quint64>(json(R"([9007199254740993])").toArray().at(0)), 9007199254740993ULL);
}

TEST(JsonUnion, NeedsExactlyOneCaseKey) {
    const char* invalid[] = {
        R"({"duration":{"seconds":900},"untilTime":{"hour":7,"minute":30}})",
        R"({})",
        R"({"sometimes":{}})",
    };
    for (const char* text : invalid) {
        const JsonResult<WakeSessionMode> mode = fromJson<WakeSessionMode>(json(text), QStringLiteral("mode"));
        ASSERT_FALSE(mode.ok()) << text;
        EXPECT_EQ(mode.error().message, "Invalid number of keys found, expected one.");
        EXPECT_EQ(mode.error().path, "mode");
    }
    const JsonResult<WakeSessionMode> mode =
        fromJson<WakeSessionMode>(json(R"({"duration":{"seconds":900},"extra":1})"));
    ASSERT_TRUE(mode.ok()) << mode.error().description().toStdString();
    EXPECT_EQ(*mode, WakeSessionMode::duration(900));
}

TEST(JsonUnion, PayloadFieldsAreRequiredAndTyped) {
    const JsonResult<WakeSessionMode> missing = fromJson<WakeSessionMode>(json(R"({"untilTime":{"hour":7}})"),
                                                                          QStringLiteral("mode"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().path, "mode.untilTime.minute");

    EXPECT_FALSE(fromJson<WakeSessionMode>(json(R"({"indefinitely":[]})")).ok());
    EXPECT_FALSE(fromJson<WakeSessionOrigin>(json(R"({"trigger":{"ruleID":"nope","ruleName":"x"}})")).ok());
}

TEST(JsonUnion, TaggedUnionsHaveTheDocumentedShape) {
    EXPECT_EQ(toJson(WakeSessionMode::duration(900)), json(R"({"duration":{"seconds":900}})"));
    EXPECT_EQ(toJson(WakeSessionMode::indefinitely()), json(R"({"indefinitely":{}})"));
    EXPECT_EQ(toJson(WakeSessionMode::whileProcessRunning(4242, QStringLiteral("sleep 600"))),
              json(R"({"whileProcessRunning":{"commandName":"sleep 600","processID":4242}})"));
    const QUuid id = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(toJson(WakeSessionOrigin::trigger(id, QStringLiteral("Docked"))),
              json(R"({"trigger":{"ruleID":"6F9619FF-8B86-D011-B42D-00C04FC964FF","ruleName":"Docked"}})"));
}

template <class T>
void expectRoundTrip(const T& value) {
    const JsonResult<T> read = fromJson<T>(*parseJson(prettyJson(toJson(value))));
    ASSERT_TRUE(read.ok()) << read.error().description().toStdString();
    EXPECT_EQ(*read, value);
}

TEST(JsonRoundTrip, EveryModeAndOriginCase) {
    const WakeSessionMode modes[] = {
        WakeSessionMode::indefinitely(),
        WakeSessionMode::duration(1234.5),
        WakeSessionMode::untilTime(7, 30),
        WakeSessionMode::whileAppRunning(QStringLiteral("org.gnome.Totem"), QStringLiteral("Videos")),
        WakeSessionMode::whileFileActive(QStringLiteral("/tmp/render.mov"), 30),
        WakeSessionMode::untilBatteryPercent(20),
        WakeSessionMode::whileProcessRunning(4242, QStringLiteral("sleep 600")),
    };
    for (const WakeSessionMode& mode : modes) {
        expectRoundTrip(mode);
    }
    const WakeSessionOrigin origins[] = {
        WakeSessionOrigin::manual(),
        WakeSessionOrigin::quickPreset(QStringLiteral("15 Minutes")),
        WakeSessionOrigin::trigger(QUuid::createUuid(), QStringLiteral("Docked")),
        WakeSessionOrigin::launchDefault(),
    };
    for (const WakeSessionOrigin& origin : origins) {
        expectRoundTrip(origin);
    }
}

TEST(JsonRoundTrip, Records) {
    ActiveWakeSession session{QUuid::createUuid(),
                              WakeSessionMode::whileFileActive(QStringLiteral("/srv/log"), 10),
                              WakePowerPolicy::presentationMode,
                              WakeSessionOrigin::manual(),
                              utc(2026, 1, 2, 3, 4, 5),
                              utc(2026, 1, 2, 4, 4, 5),
                              quint64(5'000'000'000),
                              utc(2026, 1, 2, 3, 0, 0),
                              std::nullopt,
                              false};
    expectRoundTrip(session);
    session.endsAt.reset();
    session.watchedFileLastSize.reset();
    expectRoundTrip(session);

    expectRoundTrip(WakeSessionHistoryEntry{QUuid::createUuid(), utc(2026, 1, 2, 3, 4, 5), utc(2026, 1, 2, 4, 4, 5), 3600,
                                            QStringLiteral("duration"), QStringLiteral("Manual"),
                                            WakeEndReason::durationElapsed, true, false});
    expectRoundTrip(QuickDurationPreset::defaults().front());
    expectRoundTrip(BatteryPowerState{true, 14, false, false, false, 95, std::nullopt, 31.5, true});
    expectRoundTrip(BatteryPowerState::noBattery());
    expectRoundTrip(RunningAppInfo{QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox"), 4242, true});
    expectRoundTrip(MountedVolumeInfo{QStringLiteral("Backup"), QStringLiteral("/media/backup"), true, 1 << 30, 1 << 20});
}

TEST(JsonRecords, AreReadStrictly) {
    const char* valid = R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","startedAt":"2026-01-02T03:04:05Z",
        "endedAt":"2026-01-02T04:04:05Z","durationSeconds":-3,"modeKey":"duration","originLabel":"Manual",
        "endReason":"manualStop","keptDisplayAwake":true,"keptSystemAwake":true,"futureField":[1,2]})";
    const JsonResult<WakeSessionHistoryEntry> entry = fromJson<WakeSessionHistoryEntry>(json(valid));
    ASSERT_TRUE(entry.ok()) << entry.error().description().toStdString();
    EXPECT_EQ(entry->durationSeconds, -3) << "stored entries are read as stored";

    struct Case {
        const char* key;
        const char* replacement;
    };
    const Case broken[] = {
        {"endReason", R"("sleepy")"},
        {"keptDisplayAwake", "1"},
        {"startedAt", R"("2026-01-02T03:04:05.5Z")"},
        {"durationSeconds", "null"},
    };
    for (const Case& c : broken) {
        QJsonObject object = json(valid).toObject();
        object.insert(QString::fromLatin1(c.key), json((std::string("[") + c.replacement + "]").c_str()).toArray().at(0));
        const JsonResult<WakeSessionHistoryEntry> read = fromJson<WakeSessionHistoryEntry>(object, QStringLiteral("history[3]"));
        ASSERT_FALSE(read.ok()) << c.key;
        EXPECT_EQ(read.error().path, QStringLiteral("history[3].") + QString::fromLatin1(c.key));
    }
    QJsonObject missing = json(valid).toObject();
    missing.remove(QStringLiteral("modeKey"));
    EXPECT_EQ(fromJson<WakeSessionHistoryEntry>(missing).error().path, "modeKey");
}

TEST(JsonRecords, OptionalFieldsAreLeftOutAndMayBeNull) {
    const ActiveWakeSession session{QUuid::createUuid(), WakeSessionMode::indefinitely(), WakePowerPolicy::fullAwake,
                                    WakeSessionOrigin::manual(), utc(2026, 1, 2, 3, 4, 5), std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt, false};
    QJsonObject object = toJson(session).toObject();
    EXPECT_FALSE(object.contains(QStringLiteral("endsAt")));
    object.insert(QStringLiteral("endsAt"), QJsonValue::Null);
    EXPECT_EQ(*fromJson<ActiveWakeSession>(object), session);
}

TEST(JsonDocument, IsPrettyPrintedWithSortedKeys) {
    const QByteArray text = prettyJson(toJson(WakePowerPolicy::fullAwake));
    EXPECT_TRUE(text.contains('\n'));
    const qsizetype allow = text.indexOf("allowClosedDisplayMode");
    const qsizetype keepDisks = text.indexOf("keepDisksAwake");
    const qsizetype prevent = text.indexOf("preventScreensaver");
    EXPECT_LT(allow, keepDisks);
    EXPECT_LT(keepDisks, prevent);
    EXPECT_FALSE(parseJson("{\"a\": ").ok());
}

}  // namespace
}  // namespace tavigo
