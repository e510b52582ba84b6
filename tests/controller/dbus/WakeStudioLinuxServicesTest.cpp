#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include "ControllerRig.h"
#include "DbusMockService.h"
#include "LogindSessionMock.h"
#include "PrivateDbusDaemon.h"
#include "controller/WakeStudioViewModel.h"
#include "controller/linux/FreedesktopNotifier.h"
#include "controller/linux/LinuxWakeServices.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo::testing {
namespace {

const QString kMachine = QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-charging");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// The controller on the real Linux services: logind (python-dbusmock's template, which hands out real
// inhibitor descriptors, with the login session c1) on a private system bus, a notification daemon on a
// private session bus, the sysfs and procfs of a charging laptop, and the state file and log in a temporary
// folder.
class WakeStudioLinuxServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(system_.isRunning()) << system_.failure().toStdString();
        ASSERT_TRUE(session_.isRunning()) << session_.failure().toStdString();
        logind_.emplace(system_.address());
        ASSERT_TRUE(logind_->isReady()) << logind_->failure().toStdString();
    }

    void TearDown() override {
        controller_.reset();
        QDBusConnection::disconnectFromBus(connectionName_);
        QDBusConnection::disconnectFromBus(connectionName_ + "-session");
    }

    // `capabilities` are those the notification daemon announces.
    void startNotifications(const QString& capabilities) {
        notifications_.emplace(DbusMockService::fromTemplate(session_.address(), false, "notification_daemon",
                                                             FreedesktopNotifier::service,
                                                             "{\"capabilities\": \"" + capabilities + "\"}"));
        ASSERT_TRUE(notifications_->isReady()) << notifications_->failure().toStdString();
    }

    WakeStudioViewModel& make(const std::function<void(WakeSettings&)>& settings = [](WakeSettings&) {}) {
        WakePersistedState state = WakePersistedState::defaults(false);
        settings(state.settings);
        QDir().mkpath(folder_.filePath("state"));
        QFile file(folder_.filePath("state/state.json"));
        file.open(QIODevice::WriteOnly);
        file.write(state.toFileText());
        file.close();

        logger_ = std::make_unique<QuorAppLogger>("Tavigo", folder_.filePath("logs"));
        language_ = std::make_unique<QuorLanguagePreference>(QuorLocalizationStore::shared(),
                                                             folder_.filePath("settings.ini"));
        language_->setCurrent(QuorLanguage::en);
        LinuxWakeServiceSetup setup{
            .installer = ClamshellAuthorizationInstaller(
                folder_.filePath("libexec/helper"), folder_.filePath("run"), folder_.filePath("sudoers")),
            .logger = logger_.get()};
        setup.roots.sysfsRoot = kMachine + "/sys";
        setup.roots.procfsRoot = kMachine + "/proc";
        setup.roots.systemBus = QDBusConnection::connectToBus(system_.address(), connectionName_);
        setup.roots.sessionBus =
            QDBusConnection::connectToBus(session_.address(), connectionName_ + "-session");
        setup.roots.x11DisplayName.clear();
        setup.roots.pulseServer = folder_.filePath("no-sound-server");
        setup.roots.applicationFolders.clear();
        setup.loginSessionId = "c1";
        WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
        services.stateFilePath = folder_.filePath("state/state.json");
        services.languagePreference = language_.get();
        services.calendar = WakeCalendar(QTimeZone::utc());
        controller_ = std::make_unique<WakeStudioViewModel>(std::move(services));
        return *controller_;
    }

    QStringList tavigoBlocks() const { return logind_->blocksHeldBy("Tavigo"); }

    // How many signal subscriptions (match rules) the bus daemon holds for the connection; -1 when
    // it does not say.
    static int matchRules(const QDBusConnection& bus) {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus.Debug.Stats", "GetConnectionStats");
        call << bus.baseService();
        const QDBusMessage reply = bus.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return -1;
        }
        const QVariantMap stats = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
        return stats.contains("MatchRules") ? stats.value("MatchRules").toInt() : -1;
    }

    // The (summary, body) of every notification the daemon received.
    std::vector<std::pair<QString, QString>> notificationsReceived() const {
        QString output;
        notifications_->runControlScript(kNotificationsPath,
                                         "for _, args in mock.GetMethodCalls('Notify'):\n"
                                         "    print(repr((str(args[0]), str(args[3]), str(args[4]))))\n",
                                         &output);
        std::vector<std::pair<QString, QString>> received;
        for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
            // ('Tavigo', 'summary', 'body'): the texts hold no quotes in these tests.
            const QStringList parts = line.mid(2, line.size() - 4).split(QStringLiteral("', '"));
            if (parts.size() == 3 && parts[0] == QLatin1String("Tavigo")) {
                received.emplace_back(parts[1], parts[2]);
            }
        }
        return received;
    }

    QTemporaryDir folder_;
    PrivateDbusDaemon system_{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon session_{PrivateDbusDaemon::Kind::session};
    std::optional<LogindSessionMock> logind_;
    std::optional<DbusMockService> notifications_;
    const QString connectionName_ = QUuid::createUuid().toString();
    std::unique_ptr<QuorAppLogger> logger_;
    std::unique_ptr<QuorLanguagePreference> language_;
    std::unique_ptr<WakeStudioViewModel> controller_;
};

TEST_F(WakeStudioLinuxServicesTest, ASessionHoldsLogindInhibitorsUntilItStopsOrTheScreenLocks) {
    auto& vm = make([](WakeSettings& s) { s.pauseSessionWhenScreenLocked = true; });
    EXPECT_TRUE(vm.environment().power.hasBattery) << "the fixture laptop was sampled";
    EXPECT_TRUE(tavigoBlocks().isEmpty());

    vm.startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::fullAwake, WakeSessionOrigin::manual());
    const QStringList held{"idle", "sleep:idle"};
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks() == held; }))
        << tavigoBlocks().join(", ").toStdString();
    EXPECT_TRUE(vm.assertionStatus().displayAssertionActive);

    logind_->setLockedHint(true);
    EXPECT_TRUE(runEventLoopUntil([&] { return vm.isScreenLocked(); })) << "logind's LockedHint is followed";
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); })) << "released on a lock pause";
    logind_->setLockedHint(false);
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks() == held; })) << "taken again on unlock";

    QThread::msleep(1100);  // long enough to be recorded
    vm.stopSession(WakeEndReason::manualStop);
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); })) << "released on stop";
    EXPECT_FALSE(vm.assertionStatus().isAnyActive());

    QFile file(folder_.filePath("state/state.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto stored = WakePersistedState::fromFileText(file.readAll());
    ASSERT_TRUE(stored.ok());
    ASSERT_EQ(stored->history.size(), 1u);
    EXPECT_EQ(stored->history.front().endReason, WakeEndReason::manualStop);
    EXPECT_EQ(stored->history.front().originLabel, QStringLiteral("Manual"));
}

// What the services subscribed to on the bus goes with them. The bus holds each subscriber until it
// hears that the subscriber was destroyed; one it never hears of stays behind, and the bus touches
// that freed object when it closes at the process's exit.
TEST_F(WakeStudioLinuxServicesTest, ServicesThatAreGoneLeaveNoSubscriptionOnTheBus) {
    const QDBusConnection systemBus = QDBusConnection::connectToBus(system_.address(), connectionName_);
    const int before = matchRules(systemBus);
    ASSERT_GE(before, 0) << "the bus daemon reports its connections' subscriptions";
    const auto& vm = make([](WakeSettings& s) { s.pauseSessionWhenScreenLocked = true; });
    logind_->setLockedHint(true);
    ASSERT_TRUE(runEventLoopUntil([&] { return vm.isScreenLocked(); })) << "logind's LockedHint is followed";
    EXPECT_GT(matchRules(systemBus), before);

    controller_.reset();

    EXPECT_TRUE(runEventLoopUntil([&] { return matchRules(systemBus) == before; }))
        << matchRules(systemBus) - before << " subscriptions left behind";
}

// A real child followed through its pidfd: its inhibitors go when it is killed, without a tick.
TEST_F(WakeStudioLinuxServicesTest, AWhileProcessSessionEndsWhenItsProcessIsKilled) {
    auto& vm = make();
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    ASSERT_TRUE(vm.startWhileProcessRunning(child, QStringLiteral("sleep 30"), WakePowerPolicy::fullAwake));
    EXPECT_TRUE(runEventLoopUntil([&] {
        return tavigoBlocks() == QStringList{"idle", "sleep:idle"};
    })) << tavigoBlocks().join(", ").toStdString();

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(runEventLoopUntil([&] { return !vm.activeSession(); }));
    EXPECT_TRUE(runEventLoopUntil([&] { return tavigoBlocks().isEmpty(); }));
    ASSERT_EQ(vm.history().size(), 1u);
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::watchedAppExited);
    EXPECT_EQ(vm.history().front().modeKey, QStringLiteral("whileProcessRunning"));
}

TEST_F(WakeStudioLinuxServicesTest, TheNotificationDaemonReceivesTitlesAndEscapedBodies) {
    startNotifications("body body-markup");
    auto& vm = make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt,
                    WakeSessionOrigin::trigger(QUuid::createUuid(), "Desk <b>&</b>"));
    vm.stopSession(WakeEndReason::triggerDeactivated);
    const std::vector<std::pair<QString, QString>> expected{
        {"Smart Trigger Activated", "Desk &lt;b&gt;&amp;&lt;/b&gt; · Indefinitely"},
        {"Smart Trigger Ended", "Trigger conditions no longer match"}};
    EXPECT_TRUE(runEventLoopUntil([&] { return notificationsReceived() == expected; }));
    EXPECT_EQ(notificationsReceived(), expected);
}

TEST_F(WakeStudioLinuxServicesTest, BodiesStayPlainForADaemonWithoutMarkup) {
    startNotifications("body");
    auto& vm = make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt,
                    WakeSessionOrigin::trigger(QUuid::createUuid(), "Fish & Chips"));
    const std::vector<std::pair<QString, QString>> expected{
        {"Smart Trigger Activated", "Fish & Chips · Indefinitely"}};
    EXPECT_TRUE(runEventLoopUntil([&] { return notificationsReceived() == expected; }));
    EXPECT_EQ(notificationsReceived(), expected);
}

}  // namespace
}  // namespace tavigo::testing
