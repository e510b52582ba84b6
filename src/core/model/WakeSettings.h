#pragma once

#include "core/model/ActivityPulseMode.h"
#include "core/model/DiskKeepAliveConfig.h"
#include "core/model/MenuBarIconTheme.h"
#include "core/model/MenuBarRightClickAction.h"
#include "core/model/WakePowerPolicy.h"
#include "core/model/WakeSessionMode.h"

namespace tavigo {

// The user's configuration. A default-built value holds the defaults of a fresh installation.
struct WakeSettings {
    static constexpr int minimumBatteryGuardPercent = 5;
    static constexpr int maximumBatteryGuardPercent = 80;
    static constexpr int maximumSnoozeMinutes = 240;
    static constexpr double minimumPulseSeconds = 15;
    static constexpr double minimumQuickDurationSeconds = 60;

    WakePowerPolicy defaultPolicy = WakePowerPolicy::fullAwake;
    // 0 means the quick toggle starts an indefinite session.
    double defaultQuickDurationSeconds{};
    bool startSessionOnLaunch{};
    bool showCountdownInMenuBar{true};
    MenuBarIconTheme menuBarIconTheme = MenuBarIconTheme::coffee;
    MenuBarRightClickAction menuBarRightClickAction = MenuBarRightClickAction::toggleAwake;
    bool hideDockIcon{true};
    bool startInMenuBarOnly{true};
    bool batteryGuardEnabled{true};
    int batteryGuardMinimumPercent{15};
    bool thermalGuardEnabled{true};
    bool pauseSessionWhenScreenLocked{};
    bool triggersEnabled{true};
    int manualStopTriggerSnoozeMinutes{15};
    ActivityPulseMode activityPulseMode = ActivityPulseMode::off;
    double activityPulseIdleThresholdSeconds{60};
    double activityPulseIntervalSeconds{45};
    DiskKeepAliveConfig diskKeepAlive;
    bool notificationsEnabled{true};
    bool soundEffectsEnabled{};

    // A copy with every bounded field brought into its bounds. Every settings value the program
    // keeps has gone through this; the disk keep-alive interval is bounded by its own `make` only.
    [[nodiscard]] WakeSettings bounded() const;

    // The mode of the quick toggle's session.
    [[nodiscard]] WakeSessionMode defaultQuickSessionMode() const;

    bool operator==(const WakeSettings&) const = default;
};

// Reading treats every key as optional (missing or null takes the default), rejects a present value
// of the wrong type, and applies `bounded()`.
template <>
struct JsonCodec<WakeSettings> {
    static QJsonValue write(const WakeSettings& settings);
    static JsonResult<WakeSettings> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
