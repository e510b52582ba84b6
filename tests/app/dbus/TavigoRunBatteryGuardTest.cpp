#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <csignal>

#include "LogindSessionMock.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"
#include "app/TavigoAppDelegate.h"
#include "controller/linux/LinuxWakeServices.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo::testing {
namespace {

const QString kTavigo = QStringLiteral(TAVIGO_BINARY_DIR "/src/app/tavigo");
const QString kLaptop = QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-on-battery");
constexpr int kGenerousMs = 20000;

// The battery guard ends a `tavigo run` session and leaves the command alone. The instance runs in
// the test, on the sysfs of a laptop at 14 % on battery (below the default floor of 15 %), with
// python-dbusmock's logind on a private system bus and the bus instance on a private session bus;
// the client is the real `tavigo run`.
TEST(TavigoRunBatteryGuardTest, TheGuardEndsTheSessionWhileTheCommandGoesOn) {
    testApplication();
    QTemporaryDir folder;
    PrivateDbusDaemon system(PrivateDbusDaemon::Kind::system);
    PrivateDbusDaemon session(PrivateDbusDaemon::Kind::session);
    ASSERT_TRUE(system.isRunning() && session.isRunning());
    const LogindSessionMock logind(system.address());
    ASSERT_TRUE(logind.isReady()) << logind.failure().toStdString();
    const QString name = QUuid::createUuid().toString();
    const QDBusConnection systemBus = QDBusConnection::connectToBus(system.address(), name);
    const QDBusConnection sessionBus = QDBusConnection::connectToBus(session.address(), name + "-session");

    QuorAppLogger logger("Tavigo", folder.filePath("logs"));
    QuorLanguagePreference language(QuorLocalizationStore::shared(), folder.filePath("settings.ini"));
    language.setCurrent(QuorLanguage::en);
    LinuxWakeServiceSetup setup{
        .installer = ClamshellAuthorizationInstaller(folder.filePath("helper"), folder.filePath("run"),
                                                     folder.filePath("sudoers")),
        .loginSessionId = "c1",
        .logger = &logger};
    setup.roots.sysfsRoot = kLaptop + "/sys";
    setup.roots.procfsRoot = kLaptop + "/proc";
    setup.roots.systemBus = systemBus;
    setup.roots.sessionBus = sessionBus;
    setup.roots.x11DisplayName.clear();
    setup.roots.pulseServer = folder.filePath("no-sound-server");
    WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
    services.stateFilePath = folder.filePath("state.json");
    services.languagePreference = &language;
    auto delegate =
        std::make_unique<TavigoAppDelegate>(std::make_unique<WakeStudioViewModel>(std::move(services)),
                                            TavigoBusInstance::claim(sessionBus), systemBus, logger);
    WakeStudioViewModel& controller = delegate->controller();
    ASSERT_TRUE(controller.settings().batteryGuardEnabled);

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", session.address());
    environment.insert("LANGUAGE", "en");
    run.setProcessEnvironment(environment);
    run.start(kTavigo, {"run", "--", "sleep", "30"});
    ASSERT_TRUE(runEventLoopUntil([&] { return !controller.history().empty(); }, kGenerousMs))
        << "the first tick after the start ends the session";
    EXPECT_EQ(controller.history().front().endReason, WakeEndReason::batteryGuardrail);
    EXPECT_EQ(controller.history().front().modeKey, "whileProcessRunning");
    EXPECT_FALSE(controller.activeSession().has_value());
    EXPECT_TRUE(logind.blocksHeldBy("Tavigo").isEmpty());

    // The command goes on, and so does the client that waits for it.
    runEventLoopUntil([] { return false; }, 500);
    ASSERT_EQ(run.state(), QProcess::Running);
    const QStringList children =
        QString::fromUtf8([&] {
            QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(run.processId()));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }())
            .split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(children.size(), 1);
    ::kill(children.first().toInt(), SIGTERM);
    ASSERT_TRUE(run.waitForFinished(kGenerousMs));
    EXPECT_EQ(run.exitCode(), 128 + SIGTERM);
    delegate.reset();
    QDBusConnection::disconnectFromBus(name);
    QDBusConnection::disconnectFromBus(name + "-session");
}

}  // namespace
}  // namespace tavigo::testing
