#include <gtest/gtest.h>

#include <QTimeZone>
#include <QUuid>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "platform/environment/SystemEnvironmentMonitor.h"

namespace tavigo {
namespace {

using testing::DbusMockService;
using testing::PrivateDbusDaemon;

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

QString machineFolder(const char* machine) {
    return QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/") + QLatin1String(machine);
}

QDBusConnection connectTo(const PrivateDbusDaemon& daemon) {
    return QDBusConnection::connectToBus(daemon.address(),
                                         QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// The fixture machine's files, with private buses in place of the machine's own.
SystemEnvironmentRoots rootsWithBuses(const char* machine, const PrivateDbusDaemon& system,
                                      const PrivateDbusDaemon* session = nullptr) {
    SystemEnvironmentRoots roots;
    roots.sysfsRoot = machineFolder(machine) + QStringLiteral("/sys");
    roots.procfsRoot = machineFolder(machine) + QStringLiteral("/proc");
    roots.pulseServer = QStringLiteral("unix:/nonexistent/tavigo-test/pulse/native");
    roots.systemBus = connectTo(system);
    if (session != nullptr) {
        roots.sessionBus = connectTo(*session);
    }
    return roots;
}

class EnvironmentOnPrivateBus : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(systemBus.isRunning()) << systemBus.failure().toStdString();
        ASSERT_TRUE(sessionBus.isRunning()) << sessionBus.failure().toStdString();
    }

    // Starts a template on the private system bus and runs a control script against its main object.
    DbusMockService systemTemplate(const QString& name, const QString& busName, const QString& mainObject,
                                   const QString& script = {}, const QString& parameters = {}) {
        DbusMockService mock =
            DbusMockService::fromTemplate(systemBus.address(), true, name, busName, parameters);
        EXPECT_TRUE(mock.isReady()) << mock.failure().toStdString();
        if (!script.isEmpty()) {
            EXPECT_TRUE(mock.runControlScript(mainObject, script)) << mock.failure().toStdString();
        }
        return mock;
    }

    // logind with its idle hint set or not, idle since two minutes before `kNow` (microseconds of
    // wall-clock time).
    DbusMockService logindWithIdleHint(bool idle) {
        return systemTemplate(QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1"),
                              QStringLiteral("/org/freedesktop/login1"), {},
                              QStringLiteral(R"({"IdleHint": %1, "IdleSinceHint": 1799999880000000})")
                                  .arg(idle ? QStringLiteral("true") : QStringLiteral("false")));
    }

    PrivateDbusDaemon systemBus{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon sessionBus{PrivateDbusDaemon::Kind::session};
};

// A Wi-Fi device and an active connection to an access point, as NetworkManager publishes them.
QString networkManagerScript(const char* interfaceName, const char* ssid) {
    return QStringLiteral(
               "dev = mock.AddWiFiDevice('mock_wifi', '%1', 100)\n"
               "ap = mock.AddAccessPoint(dev, 'Mock_AP1', '%2', '00:23:F8:7E:12:BB', 2, 2425, 5400, 82, "
               "0x100)\n"
               "con = mock.AddWiFiConnection(dev, 'Mock_Con1', '%2', 'wpa-psk')\n"
               "mock.AddActiveConnection([dev], con, ap, 'Mock_Active1', 2)\n")
        .arg(QLatin1String(interfaceName), QString::fromUtf8(ssid));
}

TEST_F(EnvironmentOnPrivateBus, ReadsTheSsidFromNetworkManager) {
    const DbusMockService networkManager =
        systemTemplate(QStringLiteral("networkmanager"), QStringLiteral("org.freedesktop.NetworkManager"),
                       QStringLiteral("/org/freedesktop"), networkManagerScript("wlp0s20f3", "Café Guest"));
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-on-battery", systemBus));

    const SystemEnvironmentSnapshot snapshot =
        monitor.sample(kNow, EnvironmentSampleScope::wifi(), std::nullopt);

    EXPECT_TRUE(snapshot.wifiConnected);
    EXPECT_EQ(snapshot.wifiSSID, QStringLiteral("Café Guest"));
    EXPECT_EQ(snapshot.wifiInterfaceName, QStringLiteral("wlp0s20f3"));
}

TEST_F(EnvironmentOnPrivateBus, IgnoresAWirelessConnectionOfAnotherInterface) {
    const DbusMockService networkManager =
        systemTemplate(QStringLiteral("networkmanager"), QStringLiteral("org.freedesktop.NetworkManager"),
                       QStringLiteral("/org/freedesktop"), networkManagerScript("wlx00c0ca", "Dongle Net"));
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-on-battery", systemBus));

    const SystemEnvironmentSnapshot snapshot =
        monitor.sample(kNow, EnvironmentSampleScope::wifi(), std::nullopt);

    EXPECT_TRUE(snapshot.wifiConnected);
    EXPECT_EQ(snapshot.wifiSSID, std::nullopt);
}

struct LidCase {
    const char* label;
    const char* machine;  // its ACPI lid file says the opposite of logind
    bool logindSaysClosed;
};

void PrintTo(const LidCase& lidCase, std::ostream* out) {
    *out << lidCase.label;
}

class LidFromLogind : public EnvironmentOnPrivateBus, public ::testing::WithParamInterface<LidCase> {};

// logind's template lacks LidClosed; the test adds it as logind has it.
TEST_P(LidFromLogind, OutranksTheAcpiButton) {
    const DbusMockService logind = systemTemplate(
        QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("mock.AddProperty('org.freedesktop.login1.Manager', 'LidClosed', dbus.Boolean(%1))\n")
            .arg(GetParam().logindSaysClosed ? QStringLiteral("True") : QStringLiteral("False")));
    SystemEnvironmentMonitor monitor(rootsWithBuses(GetParam().machine, systemBus));

    EXPECT_EQ(monitor.readClamshellState(), GetParam().logindSaysClosed);
    EXPECT_EQ(monitor.sampleBatteryAndLid().isLidClosed, GetParam().logindSaysClosed);
}

INSTANTIATE_TEST_SUITE_P(States, LidFromLogind,
                         ::testing::Values(LidCase{"closed", "laptop-on-battery", true},
                                           LidCase{"open", "laptop-charging", false}));

TEST_F(EnvironmentOnPrivateBus, LidFromUpowerWhenLogindHasNone) {
    const DbusMockService logind =
        systemTemplate(QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1"),
                       QStringLiteral("/org/freedesktop/login1"));
    const DbusMockService upower = systemTemplate(
        QStringLiteral("upower"), QStringLiteral("org.freedesktop.UPower"),
        QStringLiteral("/org/freedesktop/UPower"), {}, QStringLiteral(R"({"LidIsClosed": true})"));
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-on-battery", systemBus));

    EXPECT_TRUE(monitor.readClamshellState());
}

TEST_F(EnvironmentOnPrivateBus, IdleFromLogindsHintWithoutXOrGnome) {
    const DbusMockService logind = logindWithIdleHint(true);
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-on-battery", systemBus, &sessionBus));

    EXPECT_DOUBLE_EQ(monitor.sampleUserIdleSeconds(kNow), 120.0);
}

TEST_F(EnvironmentOnPrivateBus, IdleHintNotSetGivesZero) {
    const DbusMockService logind = logindWithIdleHint(false);
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-on-battery", systemBus, &sessionBus));

    EXPECT_EQ(monitor.sampleUserIdleSeconds(kNow), 0.0);
}

TEST_F(EnvironmentOnPrivateBus, GnomesIdleMonitorOutranksLogind) {
    const DbusMockService logind = logindWithIdleHint(true);
    const DbusMockService mutter = DbusMockService::bare(
        sessionBus.address(), false, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
        QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), QStringLiteral("org.gnome.Mutter.IdleMonitor"));
    ASSERT_TRUE(mutter.isReady()) << mutter.failure().toStdString();
    ASSERT_TRUE(
        mutter.runControlScript(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                QStringLiteral("mock.AddMethod('', 'GetIdletime', '', 't', 'ret = 4500')\n")))
        << mutter.failure().toStdString();
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-on-battery", systemBus, &sessionBus));

    EXPECT_DOUBLE_EQ(monitor.sampleUserIdleSeconds(kNow), 4.5);
}

// Buses without any of the peers: every D-Bus reader gives its default, and the lid falls back to the
// ACPI button of the fixture.
TEST_F(EnvironmentOnPrivateBus, BusesWithoutPeersGiveTheDefaults) {
    SystemEnvironmentMonitor monitor(rootsWithBuses("laptop-charging", systemBus, &sessionBus));

    const SystemEnvironmentSnapshot snapshot =
        monitor.sample(kNow,
                       EnvironmentSampleScope::wifi() | EnvironmentSampleScope::idle() |
                           EnvironmentSampleScope::powerAndThermal(),
                       std::nullopt);

    EXPECT_EQ(snapshot.wifiSSID, std::nullopt);
    EXPECT_EQ(snapshot.userIdleSeconds, 0.0);
    EXPECT_TRUE(snapshot.power.isLidClosed);
}

}  // namespace
}  // namespace tavigo
