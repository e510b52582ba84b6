#include <gtest/gtest.h>
#include <unistd.h>

#include <QUuid>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "platform/inspector/SystemAssertionsInspector.h"

namespace tavigo {

void PrintTo(const SystemAssertionEntry& entry, std::ostream* out) {
    *out << entry.id.toStdString() << " [" << entry.processName.toStdString()
         << (entry.blocksDisplaySleep ? ", display" : "") << (entry.blocksSystemSleep ? ", system" : "")
         << (entry.isTavigo ? ", Tavigo" : "") << "]";
}

namespace {

using testing::DbusMockService;
using testing::PrivateDbusDaemon;

const QString kProcRoot = QStringLiteral(TAVIGO_TEST_FIXTURES "/proc-inhibitor-holders");

// A logind stand-in whose ListInhibitors returns `rows` (a Python list of 6-tuples).
class InspectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(system.isRunning()) << system.failure().toStdString();
        ASSERT_TRUE(session.isRunning()) << session.failure().toStdString();
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus(connectionName);
        QDBusConnection::disconnectFromBus(connectionName + "-session");
    }

    void serveInhibitors(const QString& rows) {
        logind.emplace(DbusMockService::bare(system.address(), true, "org.freedesktop.login1",
                                             "/org/freedesktop/login1", "org.freedesktop.login1.Manager"));
        ASSERT_TRUE(logind->isReady()) << logind->failure().toStdString();
        ASSERT_TRUE(logind->runControlScript(
            "/org/freedesktop/login1",
            "mock.AddMethod('', 'ListInhibitors', '', 'a(ssssuu)', \"ret = " + rows + "\")"))
            << logind->failure().toStdString();
    }

    SystemAssertionsInspector inspector() const {
        return SystemAssertionsInspector(
            QDBusConnection::connectToBus(system.address(), connectionName),
            QDBusConnection::connectToBus(session.address(), connectionName + "-session"), kProcRoot);
    }

    PrivateDbusDaemon system{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon session{PrivateDbusDaemon::Kind::session};
    const QString connectionName = QUuid::createUuid().toString();
    std::optional<DbusMockService> logind;
};

TEST_F(InspectorTest, ClassifiesDeduplicatesAndOrdersTheInhibitorsOfEveryProcess) {
    const QString ownPid = QString::number(::getpid());
    serveInhibitors(
        "["
        "('sleep', 'backup', 'x', 'block', 1000, 231),"
        "('sleep', 'Steam', 'Downloading updates', 'block', 1000, 700),"
        "('idle', 'Firefox', 'Playing video', 'block', 1000, 512),"
        "('sleep:idle', 'wget', 'Downloading', 'block', 1000, 900),"
        "('idle', 'Firefox', 'Playing video', 'block', 1000, 512),"
        "('sleep', 'NetworkManager', 'Disconnect', 'delay', 0, 333),"
        "('handle-power-key:handle-suspend-key', 'GNOME Shell', 'keys', 'block', 1000, 444),"
        "('handle-lid-switch:sleep:idle', 'Tavigo Closed-Display Guard', 'lid', 'block', 0, 555),"
        "('sleep', 'backup', '', 'block', 1000, 231),"
        "('sleep:idle', 'someone', 'Own work', 'block', 1000, " +
        ownPid +
        "),"
        "]");

    const auto entry = SystemAssertionEntry::make;
    const std::vector<SystemAssertionEntry> expected{
        // The app's own entries first: by pid, and by the holder's name.
        entry(::getpid(), "PID " + ownPid, "sleep:idle", "Own work", true, true, true),
        entry(555, "sh", "handle-lid-switch:sleep:idle", "lid", true, true, true),
        // Then display blockers by process name; a vanished process shows its pid.
        entry(512, "firefox", "idle", "Playing video", true, true, false),
        entry(900, "PID 900", "sleep:idle", "Downloading", true, true, false),
        // Then system blockers, process names compared without case; an empty reason names the type.
        entry(231, "backup-tool", "sleep", "sleep", false, true, false),
        entry(231, "backup-tool", "sleep", "x", false, true, false),
        entry(700, "Steam", "sleep", "Downloading updates", false, true, false),
    };
    EXPECT_EQ(inspector().fetchActiveAssertions(), expected);
    EXPECT_EQ(expected[4].id, "231:sleep:sleep");
    EXPECT_EQ(expected[3].id, "900:sleep:idle:Downloading");
}

TEST_F(InspectorTest, WithoutLogindTheListIsEmpty) {
    EXPECT_TRUE(inspector().fetchActiveAssertions().empty());
    serveInhibitors("[]");
    EXPECT_TRUE(inspector().fetchActiveAssertions().empty());
}

TEST_F(InspectorTest, GnomeSessionInhibitorsJoinTheListUnderTheirApplication) {
    serveInhibitors("[('sleep', 'backup', 'x', 'block', 1000, 231)]");
    DbusMockService gnomeSession =
        DbusMockService::bare(session.address(), false, "org.gnome.SessionManager",
                              "/org/gnome/SessionManager", "org.gnome.SessionManager");
    ASSERT_TRUE(gnomeSession.isReady()) << gnomeSession.failure().toStdString();
    ASSERT_TRUE(gnomeSession.runControlScript(
        "/org/gnome/SessionManager",
        "inhibitors = [('org.gnome.Totem', 'Playing', 8), ('Tavigo', 'Build', 4), ('org.gnome.Nautilus', "
        "'Copying', 1)]\n"
        "paths = []\n"
        "for index, (app, reason, flags) in enumerate(inhibitors):\n"
        "    path = '/org/gnome/SessionManager/Inhibitor%d' % index\n"
        "    paths.append(path)\n"
        "    mock.AddObject(path, 'org.gnome.SessionManager.Inhibitor', {}, [\n"
        "        ('GetAppId', '', 's', 'ret = %r' % app), ('GetReason', '', 's', 'ret = %r' % reason),\n"
        "        ('GetFlags', '', 'u', 'ret = %d' % flags)])\n"
        "mock.AddMethod('', 'GetInhibitors', '', 'ao', 'ret = %r' % paths)\n"))
        << gnomeSession.failure().toStdString();

    const auto entry = SystemAssertionEntry::make;
    const std::vector<SystemAssertionEntry> expected{
        entry(0, "Tavigo", "sleep", "Build", false, true, true),
        entry(0, "org.gnome.Totem", "idle", "Playing", true, true, false),
        entry(231, "backup-tool", "sleep", "x", false, true, false),
    };
    EXPECT_EQ(inspector().fetchActiveAssertions(), expected) << "the logout inhibitor keeps nothing awake";
}

}  // namespace
}  // namespace tavigo
