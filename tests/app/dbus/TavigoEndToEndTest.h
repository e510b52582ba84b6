#pragma once

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUuid>
#include <functional>
#include <memory>

#include "TavigoExecutableTest.h"
#include "app/TavigoBusInstance.h"
#include "core/store/WakePersistedState.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo::testing {

struct CommandResult {
    int exitCode{-1};
    QByteArray standardOutput;
    QByteArray standardError;
};

// The real `tavigo` executable as a user runs it: a headless instance on the test's private buses
// with python-dbusmock's logind; the client commands and second launches are further runs of the
// same executable.
class TavigoEndToEndTest : public TavigoExecutableTest {
  protected:
    void TearDown() override {
        TavigoExecutableTest::TearDown();
        QDBusConnection::disconnectFromBus(connectionName_);
    }

    // No X or Wayland display: Qt's offscreen platform stands for one (`startTavigo` can leave it
    // out too).
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = busEnvironment();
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

    QString logText() const { return fileText("data/Kelvane/Tavigo/logs/tavigo.log"); }

    const QString connectionName_ = QUuid::createUuid().toString();
};

}  // namespace tavigo::testing
