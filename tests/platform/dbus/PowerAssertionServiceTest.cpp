#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "PowerPeers.h"
#include "platform/power/PowerAssertionService.h"

namespace tavigo {
namespace {

using testing::PowerPeers;

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kIdleRequest = QStringLiteral("/org/freedesktop/portal/desktop/request/t8");
const QString kSuspendRequest = QStringLiteral("/org/freedesktop/portal/desktop/request/t4");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

constexpr HeldAssertionStatus kNothingHeld{};

class PowerAssertionServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(peers.failure(), "") << peers.failure().toStdString(); }

    PowerAssertionService makeService() const { return {peers.systemBus(), peers.sessionBus(), QString()}; }

    PowerPeers peers;
};

TEST_F(PowerAssertionServiceTest, FullAwakeHoldsNamedLogindLocksUntilNoPolicyReleasesThem) {
    PowerAssertionService service = makeService();

    EXPECT_EQ(service.apply(WakePowerPolicy::fullAwake, "Rendering video"),
              (HeldAssertionStatus{true, true, false, true}));
    const QStringList held{"idle|Tavigo|Rendering video|block", "sleep:idle|Tavigo|Rendering video|block",
                           "sleep|Tavigo|Rendering video|delay"};
    EXPECT_EQ(peers.logindInhibitors(), held);

    EXPECT_EQ(service.apply(WakePowerPolicy::fullAwake, "Another reason"),
              (HeldAssertionStatus{true, true, false, true}));
    EXPECT_EQ(peers.logindInhibitors(), held) << "the same flags keep the held locks, names and all";

    EXPECT_EQ(service.apply(std::nullopt, "ignored"), kNothingHeld);
    EXPECT_EQ(service.currentStatus(), kNothingHeld);
    EXPECT_EQ(peers.waitForLogindInhibitors({}), QStringList());
}

TEST_F(PowerAssertionServiceTest, EachFlagTakesItsOwnLocks) {
    PowerAssertionService service = makeService();
    const struct {
        WakePowerPolicy policy;
        HeldAssertionStatus status;
        QStringList locks;
    } cases[] = {
        {WakePowerPolicy{.keepDisplayAwake = true},
         {true, true, false, true},
         {"idle|Tavigo|r|block", "sleep:idle|Tavigo|r|block", "sleep|Tavigo|r|delay"}},
        {WakePowerPolicy::systemOnlyDisplayMaySleep,
         {false, true, false, true},
         {"sleep:idle|Tavigo|r|block", "sleep|Tavigo|r|delay"}},
        {WakePowerPolicy{.allowClosedDisplayMode = true},
         {false, false, true, true},
         {"sleep|Tavigo|r|block", "sleep|Tavigo|r|delay"}},
        {WakePowerPolicy{}, {false, false, false, true}, {"sleep|Tavigo|r|delay"}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(service.apply(row.policy, "r"), row.status);
        EXPECT_EQ(peers.waitForLogindInhibitors(row.locks), row.locks);
    }
}

TEST_F(PowerAssertionServiceTest, AnEmptyReasonUsesTheDefaultNames) {
    PowerAssertionService service = makeService();
    service.apply(WakePowerPolicy::systemOnlyDisplayMaySleep, "");
    EXPECT_EQ(peers.logindInhibitors(),
              (QStringList{"sleep:idle|Tavigo|Tavigo active keep-awake session|block",
                           "sleep|Tavigo|Tavigo keep-awake session|delay"}));
}

TEST_F(PowerAssertionServiceTest, ChangingAnyFlagRebuildsUnderTheNewReason) {
    PowerAssertionService service = makeService();
    service.apply(WakePowerPolicy::systemOnlyDisplayMaySleep, "first");
    service.apply(WakePowerPolicy{.keepSystemAwake = true, .keepDisksAwake = true}, "second");
    const QStringList rebuilt{"sleep:idle|Tavigo|second|block", "sleep|Tavigo|second|delay"};
    EXPECT_EQ(peers.waitForLogindInhibitors(rebuilt), rebuilt);
}

TEST_F(PowerAssertionServiceTest, ThePortalSeesOneInhibitAndOneCloseForEachHeldFlag) {
    ASSERT_TRUE(peers.addPortal()) << peers.failure().toStdString();
    PowerAssertionService service = makeService();

    service.apply(WakePowerPolicy::fullAwake, "Slides");
    service.apply(WakePowerPolicy::fullAwake, "Other slides");
    const QStringList inhibits = peers.callsOf(kPortal, "/org/freedesktop/portal/desktop", "Inhibit");
    ASSERT_EQ(inhibits.size(), 2) << inhibits.join('\n').toStdString();
    EXPECT_TRUE(inhibits[0].startsWith("|8|")) << "idle first: " << inhibits[0].toStdString();
    EXPECT_TRUE(inhibits[1].startsWith("|4|")) << "then suspend: " << inhibits[1].toStdString();
    EXPECT_TRUE(inhibits[0].contains("'reason'") && inhibits[0].contains("'Slides'"))
        << inhibits[0].toStdString();
    EXPECT_TRUE(peers.callsOf(kPortal, kIdleRequest, "Close").isEmpty());

    service.releaseAll();
    EXPECT_EQ(peers.callsOf(kPortal, kIdleRequest, "Close").size(), 1);
    EXPECT_EQ(peers.callsOf(kPortal, kSuspendRequest, "Close").size(), 1);
}

TEST_F(PowerAssertionServiceTest, WithoutAPortalTheScreenSaverHoldsTheDisplayFlag) {
    ASSERT_TRUE(peers.addScreenSaver()) << peers.failure().toStdString();
    {
        PowerAssertionService service = makeService();
        service.apply(WakePowerPolicy::presentationMode, "Talk");
        EXPECT_EQ(peers.callsOf(kScreenSaver, kScreenSaverPath, "Inhibit"), QStringList{"Tavigo|Talk"});
    }
    EXPECT_EQ(peers.callsOf(kScreenSaver, kScreenSaverPath, "UnInhibit"), QStringList{"7"})
        << "the destructor releases the cookie";
}

TEST_F(PowerAssertionServiceTest, DesktopInhibitorsAloneKeepTheFlagsUp) {
    ASSERT_TRUE(peers.addScreenSaver()) << peers.failure().toStdString();
    // No logind on this system bus: only the desktop's screen saver answers.
    PowerAssertionService service(QDBusConnection::connectToBus(peers.sessionDaemon().address(), "no-logind"),
                                  peers.sessionBus(), QString());
    EXPECT_EQ(service.apply(WakePowerPolicy::fullAwake, "x"),
              (HeldAssertionStatus{true, false, false, false}));
    QDBusConnection::disconnectFromBus("no-logind");
}

TEST_F(PowerAssertionServiceTest, DeclaringUserActivityRestartsTheScreenSaverWhereItCan) {
    PowerAssertionService service = makeService();
    EXPECT_FALSE(service.declareUserActivity("Tavigo prevent screensaver"))
        << "no screen saver, no X display";

    ASSERT_TRUE(peers.addScreenSaver()) << peers.failure().toStdString();
    EXPECT_TRUE(service.declareUserActivity("Tavigo prevent screensaver"));
    EXPECT_EQ(peers.callsOf(kScreenSaver, kScreenSaverPath, "SimulateUserActivity").size(), 1);
}

TEST_F(PowerAssertionServiceTest, ANotSupportedScreenSaverIsARefusalNotAnError) {
    testing::DbusMockService gnomeLike = testing::DbusMockService::bare(
        peers.sessionDaemon().address(), false, kScreenSaver, kScreenSaverPath, kScreenSaver);
    ASSERT_TRUE(gnomeLike.isReady()) << gnomeLike.failure().toStdString();
    ASSERT_TRUE(gnomeLike.runControlScript(
        kScreenSaverPath,
        "mock.AddMethod('', 'SimulateUserActivity', '', '', \"raise dbus.exceptions.DBusException("
        "'not supported', name='org.freedesktop.DBus.Error.NotSupported')\")"))
        << gnomeLike.failure().toStdString();
    EXPECT_FALSE(makeService().declareUserActivity("Tavigo prevent screensaver"));
}

TEST_F(PowerAssertionServiceTest, SleepDisplayNowAsksMutterForPowerSaving) {
    PowerAssertionService service = makeService();
    EXPECT_FALSE(service.sleepDisplayNow()) << "no X display and no desktop peer";

    const QString mutter = QStringLiteral("org.gnome.Mutter.DisplayConfig");
    testing::DbusMockService displayConfig = testing::DbusMockService::bare(
        peers.sessionDaemon().address(), false, mutter, "/org/gnome/Mutter/DisplayConfig", mutter);
    ASSERT_TRUE(displayConfig.isReady()) << displayConfig.failure().toStdString();
    ASSERT_TRUE(displayConfig.runControlScript("/org/gnome/Mutter/DisplayConfig",
                                               "mock.AddProperty('', 'PowerSaveMode', dbus.Int32(0))"))
        << displayConfig.failure().toStdString();

    EXPECT_TRUE(service.sleepDisplayNow());
    QString mode;
    ASSERT_TRUE(displayConfig.runControlScript(
        "/org/gnome/Mutter/DisplayConfig",
        "print(dbus.Interface(bus.get_object('org.gnome.Mutter.DisplayConfig', "
        "'/org/gnome/Mutter/DisplayConfig'),"
        " 'org.freedesktop.DBus.Properties').Get('org.gnome.Mutter.DisplayConfig', 'PowerSaveMode'))",
        &mode));
    EXPECT_EQ(mode.trimmed(), "3");
}

TEST_F(PowerAssertionServiceTest, TheDelayLockIsLetGoForASuspendAndTakenAgainAfterTheResume) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);  // delivers logind's signal to the service
    PowerAssertionService service = makeService();
    service.apply(WakePowerPolicy::systemOnlyDisplayMaySleep, "Copying");
    const QStringList awake{"sleep:idle|Tavigo|Copying|block", "sleep|Tavigo|Copying|delay"};
    ASSERT_EQ(peers.logindInhibitors(), awake);

    const auto announce = [&](const char* suspending) {
        ASSERT_TRUE(peers.logind().runControlScript(
            "/org/freedesktop/login1",
            QStringLiteral("mock.EmitSignal('org.freedesktop.login1.Manager', 'PrepareForSleep', 'b', [%1])")
                .arg(suspending)));
    };
    const auto waitFor = [&](const QStringList& expected) {
        QElapsedTimer waited;
        waited.start();
        while (peers.logindInhibitors() != expected && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        }
        return peers.logindInhibitors();
    };

    announce("True");
    EXPECT_EQ(waitFor({"sleep:idle|Tavigo|Copying|block"}), QStringList{"sleep:idle|Tavigo|Copying|block"});
    EXPECT_FALSE(service.currentStatus().processActivityActive);
    announce("False");
    EXPECT_EQ(waitFor(awake), awake);
    EXPECT_TRUE(service.currentStatus().processActivityActive);
}

TEST_F(PowerAssertionServiceTest, ARefusingPortalIsSkippedForTheScreenSaverAndTheRefusalLogged) {
    testing::DbusMockService portal =
        testing::DbusMockService::bare(peers.sessionDaemon().address(), false, kPortal,
                                       "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Inhibit");
    ASSERT_TRUE(portal.isReady()) << portal.failure().toStdString();
    ASSERT_TRUE(
        portal.runControlScript("/org/freedesktop/portal/desktop",
                                "mock.AddMethod('', 'Inhibit', 'sua{sv}', 'o', \"raise dbus.exceptions."
                                "DBusException('no backend', name='org.freedesktop.DBus.Error.Failed')\")"));
    ASSERT_TRUE(peers.addScreenSaver()) << peers.failure().toStdString();
    QTemporaryDir logs;
    QuorAppLogger logger("Tavigo", logs.path());

    PowerAssertionService service(peers.systemBus(), peers.sessionBus(), QString(), &logger);
    EXPECT_TRUE(service.apply(WakePowerPolicy::presentationMode, "Talk").displayAssertionActive);
    EXPECT_EQ(peers.callsOf(kScreenSaver, kScreenSaverPath, "Inhibit"), QStringList{"Tavigo|Talk"});

    const std::vector<QuorLogEntry> entries = logger.recentEntries(10, QuorLogLevel::warn);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().category, "power");
    EXPECT_TRUE(entries.back().message.startsWith("org.freedesktop.portal.Desktop refused to inhibit: "))
        << entries.back().message.toStdString();
}

}  // namespace
}  // namespace tavigo
