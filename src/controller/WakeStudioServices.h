#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "controller/seams/WakeClock.h"
#include "controller/seams/WakeExportLocationPicker.h"
#include "controller/seams/WakeNotifier.h"
#include "controller/seams/WakeScreenLockSource.h"
#include "controller/seams/WakeSoundPlayer.h"
#include "controller/seams/WakeTaskRunner.h"
#include "controller/services/WakeActivityPulse.h"
#include "controller/services/WakeAssertionsSource.h"
#include "controller/services/WakeClamshellGuard.h"
#include "controller/services/WakeEnvironmentSampler.h"
#include "controller/services/WakePowerControl.h"
#include "controller/services/WakeProcessWatch.h"
#include "core/WakeCalendar.h"
#include "kit/hotkeys/QuorGlobalHotkeyManager.h"
#include "kit/localization/QuorLanguagePreference.h"
#include "kit/logging/QuorAppLogger.h"
#include "kit/system/QuorLaunchAtLogin.h"
#include "platform/environment/PowerSourceObserver.h"

namespace tavigo {

// Everything the controller works with, handed to its constructor and owned by it from then on. The
// app fills it from `makeLinuxWakeServices`; tests put fakes where they need them. Members are
// destroyed bottom-up: the task runner first (its worker may still be using a service), the power
// service after the pulse built on it.
struct WakeStudioServices {
    std::unique_ptr<WakePowerControl> power;
    std::unique_ptr<WakeActivityPulse> pulse;
    std::unique_ptr<WakeEnvironmentSampler> environment;
    std::unique_ptr<WakeAssertionsSource> assertions;
    std::unique_ptr<WakeClamshellGuard> clamshellGuard;
    std::unique_ptr<PowerSourceObserver> powerSourceObserver;
    std::unique_ptr<QuorLaunchAtLogin> launchAtLogin;
    // The state file; absent means the default location.
    std::optional<QString> stateFilePath;
    // Receives every log line; must outlive the controller.
    QuorAppLogger* logger{};
    // Where a language change is stored and announced; none in tests that do not change it.
    QuorLanguagePreference* languagePreference{};
    WakeCalendar calendar = WakeCalendar::system();
    int processID{};
    std::unique_ptr<WakeClock> clock;
    // The optional peers: without them nothing is posted, played, exported, observed or registered.
    std::unique_ptr<WakeNotifier> notifier;
    std::unique_ptr<WakeSoundPlayer> soundPlayer;
    std::unique_ptr<WakeExportLocationPicker> exportPicker;
    std::unique_ptr<WakeScreenLockSource> screenLock;
    // Without it no while-process session can start.
    std::unique_ptr<WakeProcessWatch> processWatch;
    std::unique_ptr<QuorGlobalHotkeyManager> hotkeys;
    std::unique_ptr<WakeTaskRunner> taskRunner;
};

}  // namespace tavigo
