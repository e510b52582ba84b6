#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <csignal>
#include <optional>

#include "LogindSessionMock.h"
#include "PrivateDbusDaemon.h"
#include "StatusChangedRecorder.h"
#include "TestEventLoop.h"
#include "app/TavigoBusInstance.h"
#include "core/store/WakePersistedState.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo::testing {
namespace {

const QString kTavigo = QStringLiteral(TAVIGO_BINARY_DIR "/src/app/tavigo");
constexpr int kGenerousMs = 20000;

struct CommandResult {
    int exitCode{-1};
    QByteArray standardOutput;
};

// The real `tavigo` executable as a user runs it: a headless instance on a private session bus, with
// python-dbusmock's logind (login session c1) on a private system bus and XDG folders of its own; the
// client commands and second launches are further runs of the same executable.
class TavigoHeadlessEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(system_.isRunning()) << system_.failure().toStdString();
        ASSERT_TRUE(session_.isRunning()) << session_.failure().toStdString();
        logind_.emplace(system_.address());
        ASSERT_TRUE(logind_->isReady()) << logind_->failure().toStdString();
        for (const char* name : {"run", "data", "config"}) {
            QDir().mkpath(folder_.filePath(name));
        }
        QFile::setPermissions(folder_.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override {
        if (instance_.state() != QProcess::NotRunning) {
            instance_.kill();
            instance_.waitForFinished(kGenerousMs);
        }
        QDBusConnection::disconnectFromBus(connectionName_);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"}) {
            environment.remove(name);
        }
        environment.insert("DBUS_SESSION_BUS_ADDRESS", session_.address());
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", system_.address());
        environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
        environment.insert("XDG_DATA_HOME", folder_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
        environment.insert("XDG_SESSION_ID", "c1");
        environment.insert("LANGUAGE", "en");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    // Writes the state file the instance starts from.
    void writeSettings(const std::function<void(WakeSettings&)>& change) const {
        WakePersistedState state = WakePersistedState::defaults(false);
        change(state.settings);
        QDir().mkpath(folder_.filePath("data/Kelvane/Tavigo"));
        QFile file(stateFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(state.toFileText());
    }

    QString stateFilePath() const { return folder_.filePath("data/Kelvane/Tavigo/state.json"); }

    // `tavigo --headless` with `urls`, once it serves the bus.
    void startInstance(const QStringList& urls = {}) {
        instance_.setProcessEnvironment(environment());
        instance_.setProcessChannelMode(QProcess::ForwardedChannels);
        instance_.start(kTavigo, QStringList{"--headless"} + urls);
        ASSERT_TRUE(instance_.waitForStarted(kGenerousMs));
        EXPECT_TRUE(runEventLoopUntil(
            [&] { return isDbusPeerRunning(sessionBus(), TavigoBusInstance::serviceName); }, kGenerousMs));
    }

    // One more run of the executable, to its end; without a display it runs as in an SSH login.
    CommandResult tavigo(const QStringList& arguments, bool withDisplay = true) const {
        QProcessEnvironment environment = this->environment();
        if (!withDisplay) {
            environment.remove("QT_QPA_PLATFORM");
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(kTavigo, arguments);
        if (!process.waitForFinished(kGenerousMs) || process.exitStatus() != QProcess::NormalExit) {
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput()};
    }

    QJsonObject statusJson() const {
        return QJsonDocument::fromJson(tavigo({"status", "--json"}).standardOutput).object();
    }

    QDBusConnection sessionBus() const {
        return QDBusConnection::connectToBus(session_.address(), connectionName_);
    }

    QStringList tavigoBlocks() const { return logind_->blocksHeldBy("Tavigo"); }

    QString logText() const {
        QFile file(folder_.filePath("data/Kelvane/Tavigo/logs/tavigo.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder_;
    PrivateDbusDaemon system_{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon session_{PrivateDbusDaemon::Kind::session};
    std::optional<LogindSessionMock> logind_;
    QProcess instance_;
    const QString connectionName_ = QUuid::createUuid().toString();
};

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
    EXPECT_GE(json.value("remainingSeconds").toInt(), 880);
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
    const QDateTime startedAt = QDateTime::fromString(json.value("startedAt").toString(), Qt::ISODate);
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
