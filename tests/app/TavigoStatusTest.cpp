#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "app/TavigoStatus.h"
#include "core/json/JsonDocument.h"

namespace tavigo {
namespace {

const QDateTime kStart = QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
const QuorAppVersion kVersion{"0.1.0", "7"};

ActiveWakeSession halfHourSession() {
    ActiveWakeSession session;
    session.id = QUuid::fromString(QStringLiteral("6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F"));
    session.mode = WakeSessionMode::duration(1800);
    session.policy = WakePowerPolicy::fullAwake;
    session.origin = WakeSessionOrigin::manual();
    session.startedAt = kStart;
    session.endsAt = kStart.addSecs(1800);
    return session;
}

QJsonObject jsonObject(const TavigoStatus& status) {
    return QJsonDocument::fromJson(tavigoStatusJson(status)).object();
}

TEST(TavigoStatusTest, NoSessionWritesEveryKeyWithNullsWhereNothingApplies) {
    TavigoStatusSource source;
    source.isScreenLocked = true;
    const TavigoStatus status = makeTavigoStatus(source, kStart, kVersion);
    const QJsonObject json = jsonObject(status);
    EXPECT_EQ(json.keys(),
              (QStringList{"active", "assertions", "awake", "closedDisplay", "endsAt", "mode", "origin",
                           "policy", "remainingSeconds", "screenLocked", "startedAt", "version"}));
    EXPECT_EQ(json.value("active"), false);
    EXPECT_EQ(json.value("screenLocked"), true);
    EXPECT_EQ(json.value("version"), "0.1.0");
    for (const char* key : {"mode", "origin", "startedAt", "endsAt", "remainingSeconds", "policy"}) {
        EXPECT_TRUE(json.value(QLatin1String(key)).isNull()) << key;
    }
}

TEST(TavigoStatusTest, ARunningSessionIsWrittenInTheStoredFormsWithWholeSecondsLeftRoundedUp) {
    TavigoStatusSource source;
    source.activeSession = halfHourSession();
    source.isAwake = true;
    source.assertionStatus.displayAssertionActive = true;
    source.assertionStatus.systemAssertionActive = true;
    const TavigoStatus status = makeTavigoStatus(source, kStart.addMSecs(500), kVersion);
    EXPECT_EQ(status.remainingSeconds, 1800);
    EXPECT_EQ(makeTavigoStatus(source, kStart.addSecs(1800), kVersion).remainingSeconds, 0);
    EXPECT_EQ(makeTavigoStatus(source, kStart.addSecs(4000), kVersion).remainingSeconds, 0);

    const QJsonObject json = jsonObject(status);
    EXPECT_EQ(json.value("active"), true);
    EXPECT_EQ(json.value("awake"), true);
    EXPECT_EQ(json.value("startedAt"), "2026-03-01T08:00:00Z");
    EXPECT_EQ(json.value("endsAt"), "2026-03-01T08:30:00Z");
    EXPECT_EQ(json.value("mode"), toJson(WakeSessionMode::duration(1800)));
    EXPECT_EQ(json.value("origin"), toJson(WakeSessionOrigin::manual()));
    EXPECT_EQ(json.value("policy"), toJson(WakePowerPolicy::fullAwake));
    EXPECT_EQ(json.value("assertions").toObject(), (QJsonObject{{"displayAssertionActive", true},
                                                                {"systemAssertionActive", true},
                                                                {"closedDisplayAssertionActive", false},
                                                                {"processActivityActive", false}}));

    // What a client reads back is what was written.
    const JsonResult<QJsonValue> document = parseJson(tavigoStatusJson(status));
    ASSERT_TRUE(document);
    EXPECT_EQ(fromJson<TavigoStatus>(*document).value(), status);
}

TEST(TavigoStatusTest, ASessionWithoutPlannedEndHasNoRemainingTime) {
    ActiveWakeSession session = halfHourSession();
    session.mode = WakeSessionMode::indefinitely();
    session.endsAt.reset();
    TavigoStatusSource source;
    source.activeSession = session;
    const TavigoStatus status = makeTavigoStatus(source, kStart, kVersion);
    EXPECT_TRUE(status.active);
    EXPECT_FALSE(status.awake);
    EXPECT_EQ(status.remainingSeconds, std::nullopt);
    EXPECT_TRUE(jsonObject(status).value("endsAt").isNull());
}

}  // namespace
}  // namespace tavigo
