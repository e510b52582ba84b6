#pragma once

#include <QDateTime>
#include <mutex>
#include <optional>
#include <vector>

#include "core/engine/EnvironmentSampleScope.h"
#include "core/model/SystemEnvironmentSnapshot.h"
#include "platform/environment/AudioPlaybackReader.h"
#include "platform/environment/CpuTickReader.h"
#include "platform/environment/DisplayCountReader.h"
#include "platform/environment/EnvironmentRates.h"
#include "platform/environment/ExternalVolumeReader.h"
#include "platform/environment/LidStateReader.h"
#include "platform/environment/NetworkByteReader.h"
#include "platform/environment/PowerSupplyReader.h"
#include "platform/environment/RunningAppsReader.h"
#include "platform/environment/SystemEnvironmentRoots.h"
#include "platform/environment/ThermalLevelReader.h"
#include "platform/environment/UserIdleReader.h"
#include "platform/environment/WifiStateReader.h"
#include "platform/environment/X11SessionProbe.h"

namespace tavigo {

// Takes snapshots of the machine: every part named by the scope is read afresh, every other part is
// carried over from the previous snapshot. CPU load and network throughput are rates between two
// samples, so the monitor keeps the previous counters, under one lock, so that those two readers may
// also run off the GUI thread. No reader fails: a file, bus peer or display that is not there gives
// the defaults (no battery, 0, false, empty).
class SystemEnvironmentMonitor {
  public:
    // `logger`, when given, hears once of a missing sound-server client library.
    explicit SystemEnvironmentMonitor(SystemEnvironmentRoots roots, QuorAppLogger* logger = nullptr);

    // Call on the GUI thread (the X connection and the application names live there).
    [[nodiscard]] SystemEnvironmentSnapshot sample(
        const QDateTime& now, EnvironmentSampleScope scope,
        const std::optional<SystemEnvironmentSnapshot>& preserving);

    [[nodiscard]] BatteryPowerState sampleBatteryAndLid();
    [[nodiscard]] bool readClamshellState();
    // The busy share since the previous call (0 on the first); advances the stored counters.
    [[nodiscard]] double sampleCPUPercent();
    // KiB per second since the previous call (0 on the first); advances the stored sample.
    [[nodiscard]] double sampleNetworkThroughputKBps(const QDateTime& now);
    [[nodiscard]] bool sampleIsAudioPlaying();
    [[nodiscard]] std::vector<MountedVolumeInfo> sampleExternalVolumes();
    [[nodiscard]] double sampleUserIdleSeconds(const QDateTime& now);

  private:
    PowerSupplyReader powerSupplies_;
    LidStateReader lid_;
    ThermalLevelReader thermal_;
    DisplayCountReader displays_;
    WifiStateReader wifi_;
    RunningAppsReader apps_;
    CpuTickReader cpuTicks_;
    NetworkByteReader networkBytes_;
    AudioPlaybackReader audio_;
    ExternalVolumeReader volumes_;
    X11SessionProbe x11_;
    UserIdleReader idle_;

    std::mutex rateLock_;
    std::optional<CpuTickTotals> previousCPUTicks_;
    std::optional<NetworkByteSample> previousNetSample_;
};

}  // namespace tavigo
