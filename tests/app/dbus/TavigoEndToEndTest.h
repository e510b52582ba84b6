#pragma once

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

#include "LogindSessionMock.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"
#include "app/TavigoBusInstance.h"
#include "core/store/WakePersistedState.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo::testing {

inline const QString kTavigo = QStringLiteral(TAVIGO_BINARY_DIR "/src/app/tavigo");
inline constexpr int kGenerousMs = 20000;

struct CommandResult {
    int exitCode{-1};
    QByteArray standardOutput;
    QByteArray standardError;
};

// The real `tavigo` executable as a user runs it: a headless instance on a private session bus, with
// python-dbusmock's logind (login session c1) on a private system bus and XDG folders of its own; the
// client commands and second launches are further runs of the same executable.
class TavigoEndToEndTest : public ::testing::Test {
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

    // One more run of the executable, started and left running; without a display it runs as in an
    // SSH login.
    std::unique_ptr<QProcess> startTavigo(const QStringList& arguments, bool withDisplay = true) const {
        QProcessEnvironment environment = this->environment();
        if (!withDisplay) {
            environment.remove("QT_QPA_PLATFORM");
        }
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(kTavigo, arguments);
        process->waitForStarted(kGenerousMs);
        return process;
    }

    // One more run of the executable, to its end.
    CommandResult tavigo(const QStringList& arguments, bool withDisplay = true) const {
        const std::unique_ptr<QProcess> process = startTavigo(arguments, withDisplay);
        return finished(*process);
    }

    // What a run of the executable gave, once it has ended.
    static CommandResult finished(QProcess& process) {
        // The test's event loop may have seen the end already.
        const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(kGenerousMs);
        if (!ended || process.exitStatus() != QProcess::NormalExit) {
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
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

}  // namespace tavigo::testing
