#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QUuid>
#include <vector>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"
#include "platform/session/ScreenLockObserver.h"
#include "platform/session/SystemWakeWatcher.h"

namespace tavigo {
namespace {

using testing::DbusMockService;
using testing::PrivateDbusDaemon;
using testing::runEventLoopUntil;
using testing::testApplication;

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/c1");

QDBusConnection connectTo(const PrivateDbusDaemon& daemon) {
    return QDBusConnection::connectToBus(daemon.address(),
                                         QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Lets queued deliveries that are already on their way arrive.
void drainEvents() {
    runEventLoopUntil([] { return false; }, 300);
}

// Every value an observer reported, in order.
struct LockReports {
    explicit LockReports(ScreenLockObserver& observer) {
        QObject::connect(&observer, &ScreenLockObserver::lockedChanged,
                         [this](bool locked) { values.push_back(locked); });
    }
    std::vector<bool> values;
};

class LoginSessionWatchersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(systemBus.isRunning()) << systemBus.failure().toStdString();
        ASSERT_TRUE(sessionBus.isRunning()) << sessionBus.failure().toStdString();
    }

    // logind with seat0, user 1000 and the active session c1 of that user.
    void startLogind() {
        logind.emplace(DbusMockService::fromTemplate(systemBus.address(), true, QStringLiteral("logind"),
                                                     QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(logind->isReady()) << logind->failure().toStdString();
        ASSERT_TRUE(
            logind->runControlScript(QStringLiteral("/org/freedesktop/login1"),
                                     QStringLiteral("mock.AddSeat('seat0')\n"
                                                    "mock.AddUser(1000, 'me', True)\n"
                                                    "mock.AddSession('c1', 'seat0', 1000, 'me', True)\n")))
            << logind->failure().toStdString();
    }

    // A screen saver whose GetActive answers `active`.
    void startScreenSaver(bool active) {
        screenSaver.emplace(DbusMockService::bare(
            sessionBus.address(), false, QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(screenSaver->isReady()) << screenSaver->failure().toStdString();
        ASSERT_TRUE(screenSaver->runControlScript(
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("mock.AddMethod('', 'GetActive', '', 'b', 'ret = %1')")
                .arg(active ? QStringLiteral("True") : QStringLiteral("False"))))
            << screenSaver->failure().toStdString();
    }

    // Calls a method of the session object the way a screen locker or the desktop would.
    void callSession(const QString& path, const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), path,
                                           QStringLiteral("org.freedesktop.login1.Session"), method);
        call.setArguments(arguments);
        const QDBusMessage reply = logind->connection().call(call);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    void setLockedHint(bool locked) { callSession(kSessionPath, QStringLiteral("SetLockedHint"), {locked}); }

    void emitActiveChanged(bool active) {
        ASSERT_TRUE(screenSaver->runControlScript(
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("mock.EmitSignal('', 'ActiveChanged', 'b', [%1])")
                .arg(active ? QStringLiteral("True") : QStringLiteral("False"))));
    }

    PrivateDbusDaemon systemBus{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon sessionBus{PrivateDbusDaemon::Kind::session};
    std::optional<DbusMockService> logind;
    std::optional<DbusMockService> screenSaver;
};

TEST_F(LoginSessionWatchersTest, EachLockedHintChangeIsReportedOnceAndRepeatsAreNot) {
    startLogind();
    startScreenSaver(true);  // present, but the login session's hint comes first
    ScreenLockObserver observer(connectTo(systemBus), connectTo(sessionBus), QStringLiteral("c1"));
    LockReports reports(observer);
    ASSERT_EQ(observer.source(), ScreenLockObserver::Source::lockedHint);
    EXPECT_FALSE(observer.isLocked());

    setLockedHint(true);
    setLockedHint(true);
    setLockedHint(false);
    // Signals keep their order on the bus, so a repeated "locked" would arrive before the unlock.
    ASSERT_TRUE(runEventLoopUntil([&] { return !reports.values.empty() && !reports.values.back(); }));
    EXPECT_EQ(reports.values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(observer.isLocked());

    setLockedHint(true);
    ASSERT_TRUE(runEventLoopUntil([&] { return reports.values.size() == 3; }));
    EXPECT_TRUE(observer.isLocked());
}

TEST_F(LoginSessionWatchersTest, ASessionLockedBeforeTheStartReadsLockedWithoutAReport) {
    startLogind();
    setLockedHint(true);
    ScreenLockObserver observer(connectTo(systemBus), connectTo(sessionBus), QStringLiteral("c1"));
    LockReports reports(observer);
    EXPECT_TRUE(observer.isLocked());

    setLockedHint(false);
    ASSERT_TRUE(runEventLoopUntil([&] { return !reports.values.empty(); }));
    EXPECT_EQ(reports.values, (std::vector<bool>{false}));
}

TEST_F(LoginSessionWatchersTest, WithoutASessionIdLogindIsAskedForTheSessionOfThisProcess) {
    startLogind();
    ASSERT_TRUE(logind->runControlScript(
        QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("mock.AddMethod('org.freedesktop.login1.Manager', 'GetSessionByPID', 'u', 'o', "
                       "'ret = \"%1\"')")
            .arg(kSessionPath)));
    ScreenLockObserver observer(connectTo(systemBus), connectTo(sessionBus), {});
    LockReports reports(observer);
    ASSERT_EQ(observer.source(), ScreenLockObserver::Source::lockedHint);

    setLockedHint(true);
    ASSERT_TRUE(runEventLoopUntil([&] { return !reports.values.empty(); }));
    EXPECT_EQ(reports.values, (std::vector<bool>{true}));
}

TEST_F(LoginSessionWatchersTest, WithoutLogindTheScreenSaverDecides) {
    startScreenSaver(true);
    ScreenLockObserver observer(connectTo(systemBus), connectTo(sessionBus), QStringLiteral("c1"));
    LockReports reports(observer);
    ASSERT_EQ(observer.source(), ScreenLockObserver::Source::screenSaver);
    EXPECT_TRUE(observer.isLocked());

    emitActiveChanged(true);
    emitActiveChanged(false);
    emitActiveChanged(false);
    emitActiveChanged(true);
    // In order on the bus: the last report is the final "locked", whatever came before it.
    ASSERT_TRUE(runEventLoopUntil([&] { return reports.values.size() >= 2 && reports.values.back(); }));
    EXPECT_EQ(reports.values, (std::vector<bool>{false, true}));
}

TEST_F(LoginSessionWatchersTest, ASessionWithoutALockedHintIsFollowedThroughItsLockAndUnlockSignals) {
    startLogind();
    const QString path = QStringLiteral("/org/freedesktop/login1/session/c2");
    ASSERT_TRUE(logind->runControlScript(
        QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("mock.AddObject('%1', 'org.freedesktop.login1.Session', {'Id': 'c2'}, [\n"
                       "  ('Lock', '', '', 'self.EmitSignal(\"\", \"Lock\", \"\", [])'),\n"
                       "  ('Unlock', '', '', 'self.EmitSignal(\"\", \"Unlock\", \"\", [])')])\n")
            .arg(path)))
        << logind->failure().toStdString();
    ScreenLockObserver observer(connectTo(systemBus), connectTo(sessionBus), QStringLiteral("c2"));
    LockReports reports(observer);
    ASSERT_EQ(observer.source(), ScreenLockObserver::Source::sessionLockSignals);
    EXPECT_FALSE(observer.isLocked());

    callSession(path, QStringLiteral("Lock"));
    callSession(path, QStringLiteral("Lock"));
    callSession(path, QStringLiteral("Unlock"));
    ASSERT_TRUE(runEventLoopUntil([&] { return !reports.values.empty() && !reports.values.back(); }));
    EXPECT_EQ(reports.values, (std::vector<bool>{true, false}));
}

TEST_F(LoginSessionWatchersTest, WithNoBusAtAllTheScreenIsUnlocked) {
    ScreenLockObserver observer(QDBusConnection(QStringLiteral("not-connected")),
                                QDBusConnection(QStringLiteral("not-connected")), QStringLiteral("c1"));
    EXPECT_EQ(observer.source(), ScreenLockObserver::Source::none);
    EXPECT_FALSE(observer.isLocked());
}

TEST_F(LoginSessionWatchersTest, EachResumeIsReportedOnceAndASuspendNotAtAll) {
    startLogind();
    SystemWakeWatcher watcher(connectTo(systemBus));
    int wakes = 0;
    QObject::connect(&watcher, &SystemWakeWatcher::systemDidWake, [&] { ++wakes; });
    const auto announce = [&](const char* suspending) {
        ASSERT_TRUE(logind->runControlScript(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("mock.EmitSignal('org.freedesktop.login1.Manager', 'PrepareForSleep', 'b', [%1])")
                .arg(QLatin1String(suspending))));
    };

    announce("True");
    announce("False");
    announce("True");
    announce("False");
    ASSERT_TRUE(runEventLoopUntil([&] { return wakes >= 2; }));
    drainEvents();
    EXPECT_EQ(wakes, 2);
}

}  // namespace
}  // namespace tavigo
