#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <csignal>

#include "StatusChangedRecorder.h"
#include "TavigoEndToEndTest.h"

namespace tavigo::testing {
namespace {

using TavigoHeadlessEndToEndTest = TavigoEndToEndTest;

TEST_F(TavigoHeadlessEndToEndTest, TheClientTellsNoInstanceFromAnIdleOne) {
    EXPECT_EQ(tavigo({"status"}).exitCode, 4) << "no instance";
    startInstance();

    const CommandResult status = tavigo({"status", "--json"});
    EXPECT_EQ(status.exitCode, 3) << "nothing running";
    const QJsonObject json = QJsonDocument::fromJson(status.standardOutput).object();
    EXPECT_EQ(json.value("active"), QJsonValue(false)) << status.standardOutput.toStdString();
    EXPECT_TRUE(json.value("remainingSeconds").isNull());
    EXPECT_TRUE(json.value("mode").isNull());
    EXPECT_EQ(tavigo({"status"}).exitCode, 3);
    EXPECT_EQ(tavigo({"stop"}).exitCode, 3);
    EXPECT_TRUE(tavigoBlocks().isEmpty());

    EXPECT_TRUE(logText().contains(QRegularExpression(
        R"("category":"lifecycle","id":"[^"]+","level":"info","message":"Tavigo v[^"]+ launched \()")))
        << logText().toStdString();
}

QJsonObject withoutRemainingTime(const QString& status) {
    QJsonObject json = QJsonDocument::fromJson(status.toUtf8()).object();
    json.remove("remainingSeconds");
    return json;
}

TEST_F(TavigoHeadlessEndToEndTest, TheClientStartsASessionAndASecondLaunchStopsIt) {
    startInstance();
    StatusChangedRecorder recorder;
    ASSERT_TRUE(sessionBus().connect("com.kelvane.tavigo", "/com/kelvane/tavigo",
                                     "com.kelvane.tavigo.Control1", "StatusChanged", &recorder,
                                     SLOT(statusChanged(QString))));
    EXPECT_EQ(tavigo({"start", "--minutes", "30"}).exitCode, 0);
    const QJsonObject json = statusJson();
    EXPECT_EQ(json.value("active"), QJsonValue(true));
    EXPECT_GE(json.value("remainingSeconds").toInt(), 1780);
    EXPECT_LE(json.value("remainingSeconds").toInt(), 1800);
    EXPECT_TRUE(json.value("assertions").toObject().value("systemAssertionActive").toBool());
    EXPECT_TRUE(runEventLoopUntil([&] { return !tavigoBlocks().isEmpty(); }, kGenerousMs));
    EXPECT_TRUE(tavigoBlocks().contains("sleep:idle")) << tavigoBlocks().join(", ").toStdString();

    EXPECT_EQ(tavigo({"tavigo://stop"}, false).exitCode, 0)
        << "handed over to the running instance, also where no display is reachable";
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); }, kGenerousMs));
    EXPECT_EQ(statusJson().value("active"), QJsonValue(false));
    EXPECT_EQ(instance_.state(), QProcess::Running);

    EXPECT_TRUE(runEventLoopUntil(
        [&] {
            return !recorder.statuses.isEmpty() &&
                   withoutRemainingTime(recorder.statuses.last()).value("active") == QJsonValue(false);
        },
        kGenerousMs));
    EXPECT_TRUE(std::any_of(recorder.statuses.begin(), recorder.statuses.end(), [](const QString& status) {
        return withoutRemainingTime(status).value("active") == QJsonValue(true);
    }));
    // Announced on changes only: ticks of the running session never repeat a status.
    for (qsizetype index = 1; index < recorder.statuses.size(); ++index) {
        EXPECT_NE(withoutRemainingTime(recorder.statuses[index - 1]),
                  withoutRemainingTime(recorder.statuses[index]));
    }
}

TEST_F(TavigoHeadlessEndToEndTest, HandedOverUrlsTheScreenLockWakingAndSigtermReachTheInstance) {
    writeSettings([](WakeSettings& settings) { settings.pauseSessionWhenScreenLocked = true; });
    startInstance({"tavigo://start?minutes=5"});
    EXPECT_TRUE(runEventLoopUntil([&] { return !tavigoBlocks().isEmpty(); }, kGenerousMs))
        << "the first launch's URL ran";
    EXPECT_EQ(tavigo({"--headless", "tavigo://nonsense", "tavigo://extend?minutes=10"}).exitCode, 0)
        << "a second instance hands over and ends";
    const QJsonObject json = statusJson();
    // Read after a status round trip: the instance applies a policy in one turn, but logind lists
    // each inhibitor as soon as it is taken.
    const QStringList held = tavigoBlocks();
    // Five minutes from the start and ten more from the extension, however long the runs took.
    const QDateTime startedAt = QDateTime::fromString(json.value("startedAt").toString(), Qt::ISODate);
    EXPECT_EQ(startedAt.secsTo(QDateTime::fromString(json.value("endsAt").toString(), Qt::ISODate)), 900)
        << QJsonDocument(json).toJson().toStdString();
    EXPECT_GT(json.value("remainingSeconds").toInt(), 0);
    EXPECT_LE(json.value("remainingSeconds").toInt(), 900);

    logind_->setLockedHint(true);
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); }, kGenerousMs)) << "paused";
    EXPECT_EQ(statusJson().value("screenLocked"), QJsonValue(true));
    logind_->setLockedHint(false);
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks() == held; }, kGenerousMs))
        << "resumed: " << tavigoBlocks().join(", ").toStdString() << " against "
        << held.join(", ").toStdString();

    ASSERT_TRUE(logind_->service().runControlScript("/org/freedesktop/login1",
                                                    "mock.EmitSignal('org.freedesktop.login1.Manager', "
                                                    "'PrepareForSleep', 'b', [False])\n"));
    const QString wakeLine = "System woke from sleep — refreshing active session & triggers";
    EXPECT_TRUE(runEventLoopUntil([&] { return logText().contains(wakeLine); }, kGenerousMs));
    EXPECT_FALSE(logText().contains("nonsense")) << "a URL that does not parse leaves no trace";

    // Long enough for the session to count as one in the history.
    runEventLoopUntil([&] { return startedAt.secsTo(QDateTime::currentDateTimeUtc()) >= 2; }, kGenerousMs);
    ::kill(static_cast<pid_t>(instance_.processId()), SIGTERM);
    ASSERT_TRUE(instance_.waitForFinished(kGenerousMs));
    EXPECT_EQ(instance_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(instance_.exitCode(), 0);
    EXPECT_TRUE(tavigoBlocks().isEmpty());
    QFile file(stateFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto stored = WakePersistedState::fromFileText(file.readAll());
    ASSERT_TRUE(stored.ok());
    ASSERT_EQ(stored->history.size(), 1u);
    EXPECT_EQ(stored->history.front().endReason, WakeEndReason::appTerminating);
}

}  // namespace
}  // namespace tavigo::testing
