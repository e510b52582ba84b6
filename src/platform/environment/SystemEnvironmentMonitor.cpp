#include "platform/environment/SystemEnvironmentMonitor.h"

namespace tavigo {

SystemEnvironmentMonitor::SystemEnvironmentMonitor(SystemEnvironmentRoots roots, QuorAppLogger* logger)
    : powerSupplies_(roots.sysfsRoot),
      lid_(roots.systemBus, roots.procfsRoot),
      thermal_(roots.sysfsRoot),
      displays_(roots.sysfsRoot),
      wifi_(roots.sysfsRoot, roots.systemBus),
      apps_(roots.procfsRoot, roots.applicationFolders),
      cpuTicks_(roots.procfsRoot),
      networkBytes_(roots.procfsRoot, roots.sysfsRoot),
      audio_(roots.pulseServer, roots.procfsRoot, logger),
      volumes_(roots.procfsRoot, roots.sysfsRoot),
      x11_(roots.x11DisplayName),
      idle_(x11_, roots.sessionBus, roots.systemBus) {}

SystemEnvironmentSnapshot SystemEnvironmentMonitor::sample(
    const QDateTime& now, EnvironmentSampleScope scope,
    const std::optional<SystemEnvironmentSnapshot>& preserving) {
    SystemEnvironmentSnapshot snapshot = preserving.value_or(SystemEnvironmentSnapshot{});
    snapshot.timestamp = now;
    if (scope.contains(EnvironmentSampleScope::powerAndThermal())) {
        snapshot.power = sampleBatteryAndLid();
        snapshot.thermalLevel = thermal_.read();
    }
    if (scope.contains(EnvironmentSampleScope::displays())) {
        const DisplayCounts counts = displays_.read();
        snapshot.totalDisplayCount = counts.total;
        snapshot.externalDisplayCount = counts.external;
    }
    if (scope.contains(EnvironmentSampleScope::wifi())) {
        WifiState wifi = wifi_.read();
        snapshot.wifiConnected = wifi.connected;
        snapshot.wifiSSID = std::move(wifi.ssid);
        snapshot.wifiInterfaceName = std::move(wifi.interfaceName);
    }
    if (scope.contains(EnvironmentSampleScope::apps())) {
        RunningApps running = apps_.read(x11_.activeWindowPid());
        snapshot.runningApps = std::move(running.apps);
        snapshot.frontmostBundleID = std::move(running.frontmostBundleID);
    }
    if (scope.contains(EnvironmentSampleScope::cpu())) {
        snapshot.cpuUsagePercent = sampleCPUPercent();
    }
    if (scope.contains(EnvironmentSampleScope::network())) {
        snapshot.setNetworkThroughputKBps(sampleNetworkThroughputKBps(now));
    }
    if (scope.contains(EnvironmentSampleScope::audio())) {
        snapshot.isAudioPlaying = sampleIsAudioPlaying();
    }
    if (scope.contains(EnvironmentSampleScope::volumes())) {
        snapshot.mountedExternalVolumes = sampleExternalVolumes();
    }
    if (scope.contains(EnvironmentSampleScope::idle())) {
        snapshot.userIdleSeconds = sampleUserIdleSeconds(now);
    }
    return snapshot;
}

BatteryPowerState SystemEnvironmentMonitor::sampleBatteryAndLid() {
    BatteryPowerState state = powerSupplies_.read();
    state.isLidClosed = readClamshellState();
    return state;
}

bool SystemEnvironmentMonitor::readClamshellState() {
    return lid_.isClosed();
}

double SystemEnvironmentMonitor::sampleCPUPercent() {
    const std::optional<CpuTickTotals> current = cpuTicks_.read();
    if (!current) {
        return 0.0;
    }
    const std::lock_guard guard(rateLock_);
    const double percent = previousCPUTicks_ ? cpuLoadPercent(*previousCPUTicks_, *current) : 0.0;
    previousCPUTicks_ = current;
    return percent;
}

double SystemEnvironmentMonitor::sampleNetworkThroughputKBps(const QDateTime& now) {
    const std::optional<quint64> total = networkBytes_.read();
    if (!total) {
        return 0.0;
    }
    const NetworkByteSample current{*total, now};
    const std::lock_guard guard(rateLock_);
    const double rate = previousNetSample_ ? networkThroughputKBps(*previousNetSample_, current) : 0.0;
    previousNetSample_ = current;
    return rate;
}

bool SystemEnvironmentMonitor::sampleIsAudioPlaying() {
    return audio_.isPlaying();
}

std::vector<MountedVolumeInfo> SystemEnvironmentMonitor::sampleExternalVolumes() {
    return volumes_.read();
}

double SystemEnvironmentMonitor::sampleUserIdleSeconds(const QDateTime& now) {
    return idle_.read(now);
}

}  // namespace tavigo
