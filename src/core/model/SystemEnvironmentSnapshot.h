#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "core/model/BatteryPowerState.h"
#include "core/model/MountedVolumeInfo.h"
#include "core/model/RunningAppInfo.h"
#include "core/model/WakeThermalLevel.h"

namespace tavigo {

// The state of the machine at one moment, as the engine, the rules and the closed-display logic read
// it. A default-built snapshot is the placeholder used before the first sample.
struct SystemEnvironmentSnapshot {
    QDateTime timestamp;
    BatteryPowerState power = BatteryPowerState::noBattery();
    WakeThermalLevel thermalLevel = WakeThermalLevel::nominal;
    int totalDisplayCount{1};
    int externalDisplayCount{};
    bool wifiConnected{};
    std::optional<QString> wifiSSID;
    std::optional<QString> wifiInterfaceName;
    // Regular applications, sorted by name.
    std::vector<RunningAppInfo> runningApps;
    std::optional<QString> frontmostBundleID;
    // Whole-machine CPU load since the previous CPU sample, 0 to 100.
    double cpuUsagePercent{};
    // Received plus sent on active non-loopback interfaces, in KiB per second; never negative
    // (set it through setNetworkThroughputKBps).
    double networkThroughputKBps{};
    bool isAudioPlaying{};
    // External, removable or network volumes, sorted by name.
    std::vector<MountedVolumeInfo> mountedExternalVolumes;
    double userIdleSeconds{};

    // The lower-cased bundle identifiers of the running applications.
    [[nodiscard]] QSet<QString> runningBundleIDs() const;

    // Sets the throughput, raising a negative value to 0.
    void setNetworkThroughputKBps(double kilobytesPerSecond);

    bool operator==(const SystemEnvironmentSnapshot&) const = default;
};

}  // namespace tavigo
