#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>

#include "platform/environment/SystemEnvironmentMonitor.h"

namespace tavigo {
namespace {

QString machineFolder(const QString& machine) {
    return QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/") + machine;
}

// The roots of a fixture machine, with no bus, no X display and a sound server that is not there.
SystemEnvironmentRoots fixtureRoots(const QString& folder) {
    SystemEnvironmentRoots roots;
    roots.sysfsRoot = folder + QStringLiteral("/sys");
    roots.procfsRoot = folder + QStringLiteral("/proc");
    roots.pulseServer = QStringLiteral("unix:/nonexistent/tavigo-test/pulse/native");
    roots.applicationFolders = {QStringLiteral(TAVIGO_TEST_FIXTURES "/applications")};
    return roots;
}

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

// A previous snapshot unlike every fixture, so that a field carried over shows apart from one read.
SystemEnvironmentSnapshot unlikePrevious() {
    SystemEnvironmentSnapshot previous;
    previous.timestamp = kNow.addSecs(-30);
    previous.power = {true, 77, true, false, false, 123, 45, 33.3, true};
    previous.thermalLevel = WakeThermalLevel::serious;
    previous.totalDisplayCount = 5;
    previous.externalDisplayCount = 4;
    previous.wifiConnected = true;
    previous.wifiSSID = QStringLiteral("Earlier");
    previous.wifiInterfaceName = QStringLiteral("wlx0");
    previous.runningApps = {{QStringLiteral("org.example.Old"), QStringLiteral("Old"), 99, true}};
    previous.frontmostBundleID = QStringLiteral("org.example.Old");
    previous.cpuUsagePercent = 55.5;
    previous.networkThroughputKBps = 321.0;
    previous.isAudioPlaying = true;
    previous.mountedExternalVolumes = {{QStringLiteral("Old"), QStringLiteral("/media/old"), true, 10, 5}};
    previous.userIdleSeconds = 42.0;
    return previous;
}

struct ScopeCase {
    const char* label;
    const char* machine;
    EnvironmentSampleScope scope;
    std::function<void(SystemEnvironmentSnapshot&)> expectedChanges;
};

void PrintTo(const ScopeCase& scopeCase, std::ostream* out) {
    *out << scopeCase.label;
}

class FixtureMachineScopes : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(FixtureMachineScopes, ReadsOnlyTheScopeAndCarriesTheRestOver) {
    const ScopeCase& scopeCase = GetParam();
    SystemEnvironmentMonitor monitor(fixtureRoots(machineFolder(QString::fromLatin1(scopeCase.machine))));

    SystemEnvironmentSnapshot expected = unlikePrevious();
    expected.timestamp = kNow;
    scopeCase.expectedChanges(expected);

    EXPECT_EQ(monitor.sample(kNow, scopeCase.scope, unlikePrevious()), expected);
}

const auto
    kScopeCases =
        ::testing::Values(ScopeCase{"battery at 14 %", "laptop-on-battery",
                                    EnvironmentSampleScope::powerAndThermal(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        // 7.14 Wh left at 8.5 W: 50 minutes. The mouse's battery and the idle
                                        // USB-C port do not count.
                                        s.power = {true, 14,           false,        false, false,
                                                   50,   std::nullopt, std::nullopt, false};
                                        s.thermalLevel = WakeThermalLevel::nominal;
                                    }},
                          ScopeCase{"charging with a 65 W adapter, lid closed", "laptop-charging",
                                    EnvironmentSampleScope::powerAndThermal(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        // 1.72 Ah to go at 1.72 A: an hour; 20 V at 3.25 A; within 10 °C of
                                        // the passive trip.
                                        s.power = {true, 57, true, true, false, 60, 65, 31.2, true};
                                        s.thermalLevel = WakeThermalLevel::fair;
                                    }},
                          ScopeCase{"desktop without a battery", "desktop-no-battery",
                                    EnvironmentSampleScope::powerAndThermal(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.power = BatteryPowerState::noBattery();
                                        s.thermalLevel = WakeThermalLevel::nominal;
                                    }},
                          ScopeCase{"at the critical trip point", "critical-trip",
                                    EnvironmentSampleScope::powerAndThermal(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        // A battery reporting 100 °C has no plausible temperature.
                                        s.power = {true,         100,          true,         false, true,
                                                   std::nullopt, std::nullopt, std::nullopt, false};
                                        s.thermalLevel = WakeThermalLevel::critical;
                                    }},
                          ScopeCase{"laptop panel and a monitor", "laptop-on-battery",
                                    EnvironmentSampleScope::displays(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.totalDisplayCount = 2;
                                        s.externalDisplayCount = 1;
                                    }},
                          ScopeCase{"laptop with two monitors", "laptop-charging",
                                    EnvironmentSampleScope::displays(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.totalDisplayCount = 3;
                                        s.externalDisplayCount = 2;
                                    }},
                          ScopeCase{"desktop monitors", "desktop-no-battery",
                                    EnvironmentSampleScope::displays(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.totalDisplayCount = 2;
                                        s.externalDisplayCount = 2;
                                    }},
                          ScopeCase{"Wi-Fi associated, no NetworkManager", "laptop-on-battery",
                                    EnvironmentSampleScope::wifi(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.wifiConnected = true;
                                        s.wifiSSID.reset();
                                        s.wifiInterfaceName = QStringLiteral("wlp0s20f3");
                                    }},
                          ScopeCase{"Wi-Fi not associated", "laptop-charging", EnvironmentSampleScope::wifi(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.wifiConnected = false;
                                        s.wifiSSID.reset();
                                        s.wifiInterfaceName = QStringLiteral("wlan0");
                                    }},
                          ScopeCase{"no Wi-Fi at all", "desktop-no-battery", EnvironmentSampleScope::wifi(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.wifiConnected = false;
                                        s.wifiSSID.reset();
                                        s.wifiInterfaceName.reset();
                                    }},
                          ScopeCase{"applications by unit and by GIO", "laptop-on-battery",
                                    EnvironmentSampleScope::apps(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.runningApps = {
                                            {QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Files"),
                                             1711, false},
                                            {QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"),
                                             1502, false},
                                            {QStringLiteral("org.kde.konsole"),
                                             QStringLiteral("org.kde.konsole"), 2101, false},
                                            {QStringLiteral("org.gnome.TextEditor"),
                                             QStringLiteral("Text Editor"), 2044, false},
                                        };
                                        s.frontmostBundleID.reset();
                                    }},
                          ScopeCase{"no applications", "laptop-charging", EnvironmentSampleScope::apps(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        s.runningApps.clear();
                                        s.frontmostBundleID.reset();
                                    }},
                          ScopeCase{"first CPU sample", "laptop-on-battery", EnvironmentSampleScope::cpu(),
                                    [](SystemEnvironmentSnapshot& s) { s.cpuUsagePercent = 0; }},
                          ScopeCase{
                              "first network sample", "laptop-on-battery", EnvironmentSampleScope::network(),
                              [](SystemEnvironmentSnapshot& s) { s.networkThroughputKBps = 0; }},
                          ScopeCase{"audio playing", "laptop-on-battery", EnvironmentSampleScope::audio(),
                                    [](SystemEnvironmentSnapshot& s) { s.isAudioPlaying = true; }},
                          ScopeCase{"audio silent", "laptop-charging", EnvironmentSampleScope::audio(),
                                    [](SystemEnvironmentSnapshot& s) { s.isAudioPlaying = false; }},
                          ScopeCase{
                              "only capture running", "desktop-no-battery", EnvironmentSampleScope::audio(),
                              [](SystemEnvironmentSnapshot& s) { s.isAudioPlaying = false; }},
                          ScopeCase{"USB disk and NFS share, not the snap or /boot/efi",
                                    "laptop-on-battery", EnvironmentSampleScope::volumes(),
                                    [](SystemEnvironmentSnapshot& s) {
                                        // Neither mount point exists here, so their sizes cannot be read: 0.
                                        s.mountedExternalVolumes = {
                                            {QStringLiteral("My Backup"),
                                             QStringLiteral("/media/alex/My Backup"), true, 0, 0},
                                            {QStringLiteral("nas"), QStringLiteral("/mnt/nas"), true, 0, 0},
                                        };
                                    }},
                          ScopeCase{"built-in SD card reader", "laptop-charging",
                                    EnvironmentSampleScope::volumes(),
                                    [](SystemEnvironmentSnapshot& s) { s.mountedExternalVolumes.clear(); }},
                          ScopeCase{"idle without any X display or bus", "laptop-on-battery",
                                    EnvironmentSampleScope::idle(),
                                    [](SystemEnvironmentSnapshot& s) { s.userIdleSeconds = 0; }},
                          ScopeCase{"empty scope", "laptop-on-battery", EnvironmentSampleScope::none(),
                                    [](SystemEnvironmentSnapshot&) {}});

INSTANTIATE_TEST_SUITE_P(Machines, FixtureMachineScopes, kScopeCases);

// An internal and a removable battery read together.
ScopeCase twoBatteries(const char* label, const char* machine, BatteryPowerState power) {
    return {label, machine, EnvironmentSampleScope::powerAndThermal(), [power](SystemEnvironmentSnapshot& s) {
                s.power = power;
                s.thermalLevel = WakeThermalLevel::nominal;
            }};
}

INSTANTIATE_TEST_SUITE_P(
    TwoBatteries, FixtureMachineScopes,
    ::testing::Values(
        // 19.2 Wh + 3.6 Wh of 24 Wh + 72 Wh: 24 %; 22.8 Wh at 9.5 W: 144 minutes.
        twoBatteries("80 % discharging beside 5 % idle", "laptop-two-batteries",
                     {true, 24, false, false, false, 144, std::nullopt, std::nullopt, false}),
        // 13.2 Wh + 72 Wh of 96 Wh: 89 %, not full while one is not; 10.8 Wh to go at 12 W: 54 minutes.
        twoBatteries("55 % charging beside full", "laptop-two-batteries-charging",
                     {true, 89, true, true, false, 54, std::nullopt, std::nullopt, false}),
        // 1.5 Ah of 2 Ah at 11.4 V is 17.1 Wh of 22.8 Wh; with 11.4 Wh of 45.6 Wh, 42 %. 0.5 A at
        // 11.4 V is 5.7 W: five hours. Only the second battery has a temperature.
        twoBatteries("one in charge units, one in energy units", "laptop-mixed-battery-units",
                     {true, 42, false, false, false, 300, std::nullopt, 30.5, false})));

TEST(SystemEnvironmentMonitor, EmptyScopeWithoutPreviousGivesTheDefaults) {
    SystemEnvironmentMonitor monitor(fixtureRoots(machineFolder(QStringLiteral("laptop-on-battery"))));
    SystemEnvironmentSnapshot expected;
    expected.timestamp = kNow;
    EXPECT_EQ(monitor.sample(kNow, EnvironmentSampleScope::none(), std::nullopt), expected);
}

TEST(SystemEnvironmentMonitor, MissingRootsGiveTheDefaults) {
    SystemEnvironmentRoots roots = fixtureRoots(QStringLiteral("/nonexistent/tavigo-machine"));
    SystemEnvironmentMonitor monitor(roots);
    SystemEnvironmentSnapshot expected;
    expected.timestamp = kNow;
    EXPECT_EQ(monitor.sample(kNow, EnvironmentSampleScope::all(), std::nullopt), expected);
}

// A procfs of the test's own whose counters the test advances between samples.
class ChangingProcfs {
  public:
    ChangingProcfs() { QDir(folder_.path()).mkpath(QStringLiteral("net")); }

    [[nodiscard]] SystemEnvironmentRoots roots() const {
        SystemEnvironmentRoots roots = fixtureRoots(machineFolder(QStringLiteral("laptop-on-battery")));
        roots.procfsRoot = folder_.path();
        return roots;
    }
    void setCpu(const char* line) { write(QStringLiteral("stat"), QByteArray(line) + "\ncpu0 1 2 3 4\n"); }
    // Counted interface of the laptop fixture: wlp0s20f3.
    void setWifiBytes(quint64 received, quint64 sent) {
        write(QStringLiteral("net/dev"),
              "Inter-|   Receive |  Transmit\n face |bytes packets|bytes packets\n"
              "    lo: 999 1 0 0 0 0 0 0 999 1 0 0 0 0 0 0\n"
              "wlp0s20f3: " +
                  QByteArray::number(received) + " 1 0 0 0 0 0 0 " + QByteArray::number(sent) +
                  " 1 0 0 0 0 0 0\n");
    }
    void remove(const QString& name) { QFile::remove(folder_.filePath(name)); }

  private:
    void write(const QString& name, const QByteArray& content) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir folder_;
};

TEST(SystemEnvironmentMonitor, CpuLoadIsTheRateBetweenSamples) {
    ChangingProcfs procfs;
    SystemEnvironmentMonitor monitor(procfs.roots());
    procfs.setCpu("cpu  1000 0 500 8500 0 0 0 0 0 0");
    EXPECT_EQ(monitor.sampleCPUPercent(), 0.0);
    // busy: 300 user + 100 nice + 50 system + 30 irq + 20 softirq; idle: 400 + 100 iowait.
    procfs.setCpu("cpu  1300 100 550 8900 100 30 20 0 0 0");
    EXPECT_DOUBLE_EQ(monitor.sampleCPUPercent(), 50.0);
    EXPECT_EQ(monitor.sampleCPUPercent(), 0.0) << "identical totals";
    // A failed read leaves the stored totals: the next rate still counts from the last good one.
    procfs.remove(QStringLiteral("stat"));
    EXPECT_EQ(monitor.sampleCPUPercent(), 0.0);
    procfs.setCpu("cpu  1400 100 550 8900 100 30 20 0 0 0");
    EXPECT_DOUBLE_EQ(monitor.sampleCPUPercent(), 100.0);
}

TEST(SystemEnvironmentMonitor, NetworkThroughputIsTheRateBetweenSamples) {
    ChangingProcfs procfs;
    SystemEnvironmentMonitor monitor(procfs.roots());
    // Past 2^32, as on any busy link.
    const quint64 start = 5'000'000'000ULL;
    procfs.setWifiBytes(start, 1000);
    EXPECT_EQ(monitor.sampleNetworkThroughputKBps(kNow), 0.0);
    procfs.setWifiBytes(start + 10240, 1000);
    EXPECT_EQ(monitor.sampleNetworkThroughputKBps(kNow.addMSecs(200)), 0.0) << "0.2 s is too short";
    // The short sample was stored: the rate counts from it.
    procfs.setWifiBytes(start + 10240 + 20480, 1000 + 20480);
    EXPECT_DOUBLE_EQ(monitor.sampleNetworkThroughputKBps(kNow.addMSecs(2200)), 20.0);
    procfs.setWifiBytes(100, 100);
    EXPECT_EQ(monitor.sampleNetworkThroughputKBps(kNow.addMSecs(3200)), 0.0) << "counters reset";
}

}  // namespace
}  // namespace tavigo
