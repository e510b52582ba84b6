#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <csignal>

#include "TavigoEndToEndTest.h"
#include "platform/process/ProcessExitWatcher.h"

namespace tavigo::testing {
namespace {

using TavigoRunEndToEndTest = TavigoEndToEndTest;

// The payload of the followed process in a status: its `processID` and `commandName`.
QJsonObject followedProcess(const QJsonObject& status) {
    return status.value("mode").toObject().value("whileProcessRunning").toObject();
}

qint64 parentOf(int processID) {
    QFile status(QStringLiteral("/proc/%1/status").arg(processID));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("PPid:")) {
            return line.mid(5).trimmed().toLongLong();
        }
    }
    return -1;
}

bool isRunning(int processID) {
    return QDir(QStringLiteral("/proc/%1").arg(processID)).exists();
}

TEST_F(TavigoRunEndToEndTest, TheRunExitsWithItsCommandsStatus) {
    startInstance();
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{"run", "--", "sh", "-c", "exit 7"}, 7},
        {{"run", "--", "sh", "-c", "exit 0"}, 0},
        {{"run", "sh", "-c", "exit 3"}, 3},
        {{"run", "--", "sh", "-c", "kill -9 $$"}, 128 + 9},
        {{"run", "--", "sh", "-c", "kill -TERM $$"}, 128 + 15},
        {{"run", "--", "tavigo-no-such-command"}, 127},
        {{"run", "--display", "maybe", "--", "true"}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tavigo(c.arguments).exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(instance_.state(), QProcess::Running);
    EXPECT_TRUE(tavigoBlocks().isEmpty());
}

TEST_F(TavigoRunEndToEndTest, TheCommandHasTheClientsStreams) {
    startInstance();
    const std::unique_ptr<QProcess> run =
        startTavigo({"run", "--", "sh", "-c", "read line; echo \"got $line\"; echo complaint >&2; exit 5"});
    run->write("hello\n");
    run->closeWriteChannel();
    const CommandResult result = finished(*run);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.standardOutput, "got hello\n");
    EXPECT_EQ(result.standardError, "complaint\n");
}

TEST_F(TavigoRunEndToEndTest, TheInhibitorIsHeldWhileTheCommandRunsAndGoesRightAfterIt) {
    startInstance();
    const std::unique_ptr<QProcess> run = startTavigo({"run", "--", "sleep", "2"});
    // The default policy keeps the system awake.
    ASSERT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().contains("sleep:idle"); }, kGenerousMs))
        << tavigoBlocks().join(", ").toStdString();
    const QJsonObject followed = followedProcess(statusJson());
    EXPECT_EQ(followed.value("commandName").toString(), "sleep 2");
    const int command = followed.value("processID").toInt();
    EXPECT_EQ(parentOf(command), run->processId()) << "the command is the client's own child";

    // The test's own clock, started before the command ends: the moment its pidfd says it has
    // ended, and the first ListInhibitors that no longer lists Tavigo.
    auto watcher = ProcessExitWatcher::watch(command);
    ASSERT_TRUE(watcher) << watcher.error().toStdString();
    QElapsedTimer clock;
    clock.start();
    std::optional<qint64> commandEnded;
    QObject::connect(watcher->get(), &ProcessExitWatcher::exited, [&] { commandEnded = clock.elapsed(); });
    ASSERT_TRUE(runEventLoopUntil([&] { return commandEnded.has_value(); }, kGenerousMs));
    ASSERT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); }, kGenerousMs));
    EXPECT_LE(clock.elapsed() - *commandEnded, 100) << "milliseconds from the command's end";

    EXPECT_EQ(finished(*run).exitCode, 0);
    EXPECT_EQ(statusJson().value("active"), QJsonValue(false));
}

TEST_F(TavigoRunEndToEndTest, AnInterruptOrTerminateSentToTheClientEndsTheCommandAndTheSession) {
    startInstance();
    for (const int signal : {SIGINT, SIGTERM}) {
        const std::unique_ptr<QProcess> run = startTavigo({"run", "--", "sleep", "30"});
        ASSERT_TRUE(runEventLoopUntil([&] { return !tavigoBlocks().isEmpty(); }, kGenerousMs)) << signal;
        const int command = followedProcess(statusJson()).value("processID").toInt();
        ASSERT_TRUE(isRunning(command));

        ::kill(static_cast<pid_t>(run->processId()), signal);
        EXPECT_EQ(finished(*run).exitCode, 128 + signal) << "the command died of the signal passed on";
        EXPECT_FALSE(isRunning(command)) << signal;
        EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); }, kGenerousMs)) << signal;
        EXPECT_EQ(statusJson().value("active"), QJsonValue(false)) << signal;
    }
    EXPECT_EQ(instance_.state(), QProcess::Running);
}

TEST_F(TavigoRunEndToEndTest, StartWhilePidFollowsARunningProcessAndRefusesAGoneOne) {
    startInstance();
    QProcess sleeper;
    sleeper.start("sleep", {"30"});
    ASSERT_TRUE(sleeper.waitForStarted(kGenerousMs));
    const QString pid = QString::number(sleeper.processId());

    const CommandResult started = tavigo({"start", "--while-pid", pid, "--display", "no"});
    EXPECT_EQ(started.exitCode, 0) << started.standardError.toStdString();
    const QJsonObject status = statusJson();
    EXPECT_TRUE(followedProcess(status).value("commandName").toString().endsWith("sleep 30"));
    EXPECT_EQ(status.value("policy").toObject().value("keepDisplayAwake"), QJsonValue(false));
    EXPECT_TRUE(runEventLoopUntil([&] { return !tavigoBlocks().isEmpty(); }, kGenerousMs));

    sleeper.kill();
    ASSERT_TRUE(sleeper.waitForFinished(kGenerousMs));
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); }, kGenerousMs));

    const CommandResult gone = tavigo({"start", "--while-pid", pid});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_EQ(gone.standardError, "No process with id " + pid.toUtf8() + " is running.\n");
    EXPECT_EQ(statusJson().value("active"), QJsonValue(false));
}

TEST_F(TavigoRunEndToEndTest, WithoutAnInstanceTheRunIsOneForItsCommandsLifetime) {
    const std::unique_ptr<QProcess> run =
        startTavigo({"run", "--reason", "nightly backup", "--", "sleep", "2"});
    ASSERT_TRUE(runEventLoopUntil([&] { return !tavigoBlocks().isEmpty(); }, kGenerousMs));
    const CommandResult status = tavigo({"status", "--json"});
    EXPECT_EQ(status.exitCode, 0) << "the run serves the bus like any instance";
    EXPECT_EQ(followedProcess(QJsonDocument::fromJson(status.standardOutput).object()).value("commandName"),
              QJsonValue("nightly backup"));

    EXPECT_EQ(finished(*run).exitCode, 0);
    EXPECT_TRUE(tavigoBlocks().isEmpty());
    EXPECT_FALSE(isDbusPeerRunning(sessionBus(), TavigoBusInstance::serviceName));
    QFile file(stateFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto stored = WakePersistedState::fromFileText(file.readAll());
    ASSERT_TRUE(stored.ok());
    ASSERT_EQ(stored->history.size(), 1u);
    EXPECT_EQ(stored->history.front().modeKey, "whileProcessRunning");
    EXPECT_EQ(stored->history.front().endReason, WakeEndReason::watchedAppExited);
}

}  // namespace
}  // namespace tavigo::testing
