#pragma once

#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "core/json/JsonCodec.h"
#include "core/model/BatteryComparison.h"
#include "core/model/PowerSourceRequirement.h"

namespace tavigo {

// One system condition of an automation rule. Empty strings and strings of only white space in the
// identifier, name and filter fields mean that the value is not given; numbers are kept as entered
// (hours and minutes are clamped only when a schedule is evaluated).
struct TriggerCondition {
    struct PowerSource {
        PowerSourceRequirement requirement{};
        bool operator==(const PowerSource&) const = default;
    };
    struct BatteryLevel {
        BatteryComparison comparison{};
        int percent{};
        bool operator==(const BatteryLevel&) const = default;
    };
    // Matched by bundle identifier, or else by name.
    struct AppRunning {
        QString bundleIdentifier;
        QString appName;
        bool operator==(const AppRunning&) const = default;
    };
    struct AppFrontmost {
        QString bundleIdentifier;
        QString appName;
        bool operator==(const AppFrontmost&) const = default;
    };
    // Never fewer than one external display is required.
    struct ExternalDisplayConnected {
        int minimumExternalCount{};
        bool operator==(const ExternalDisplayConnected&) const = default;
    };
    struct WifiConnected {
        std::optional<QString> ssidFilter;
        bool operator==(const WifiConnected&) const = default;
    };
    // A daily window on the listed weekdays (1 = Sunday ... 7 = Saturday, any order, duplicates
    // allowed); a window whose end is before its start runs over midnight.
    struct ScheduleWindow {
        std::vector<int> weekdays;
        int startHour{};
        int startMinute{};
        int endHour{};
        int endMinute{};
        bool operator==(const ScheduleWindow&) const = default;
    };
    // Whole-machine load, 0 to 100.
    struct CpuUsageAbove {
        double percent{};
        bool operator==(const CpuUsageAbove&) const = default;
    };
    struct ExternalVolumeMounted {
        std::optional<QString> volumeNameFilter;
        bool operator==(const ExternalVolumeMounted&) const = default;
    };
    // KiB per second.
    struct NetworkThroughputAbove {
        double kilobytesPerSecond{};
        bool operator==(const NetworkThroughputAbove&) const = default;
    };
    struct AudioPlaying {
        bool operator==(const AudioPlaying&) const = default;
    };

    using Value = std::variant<PowerSource, BatteryLevel, AppRunning, AppFrontmost, ExternalDisplayConnected,
                               WifiConnected, ScheduleWindow, CpuUsageAbove, ExternalVolumeMounted,
                               NetworkThroughputAbove, AudioPlaying>;

    // Case names in declaration order; also the JSON key of each case.
    static constexpr std::array<const char*, 11> caseNames{"powerSource",
                                                           "batteryLevel",
                                                           "appRunning",
                                                           "appFrontmost",
                                                           "externalDisplayConnected",
                                                           "wifiConnected",
                                                           "scheduleWindow",
                                                           "cpuUsageAbove",
                                                           "externalVolumeMounted",
                                                           "networkThroughputAbove",
                                                           "audioPlaying"};

    Value value;

    static TriggerCondition powerSource(PowerSourceRequirement requirement) {
        return {PowerSource{requirement}};
    }
    static TriggerCondition batteryLevel(BatteryComparison comparison, int percent) {
        return {BatteryLevel{comparison, percent}};
    }
    static TriggerCondition appRunning(QString bundleIdentifier, QString appName) {
        return {AppRunning{std::move(bundleIdentifier), std::move(appName)}};
    }
    static TriggerCondition appFrontmost(QString bundleIdentifier, QString appName) {
        return {AppFrontmost{std::move(bundleIdentifier), std::move(appName)}};
    }
    static TriggerCondition externalDisplayConnected(int minimumExternalCount) {
        return {ExternalDisplayConnected{minimumExternalCount}};
    }
    static TriggerCondition wifiConnected(std::optional<QString> ssidFilter = std::nullopt) {
        return {WifiConnected{std::move(ssidFilter)}};
    }
    static TriggerCondition scheduleWindow(std::vector<int> weekdays, int startHour, int startMinute,
                                           int endHour, int endMinute) {
        return {ScheduleWindow{std::move(weekdays), startHour, startMinute, endHour, endMinute}};
    }
    static TriggerCondition cpuUsageAbove(double percent) { return {CpuUsageAbove{percent}}; }
    static TriggerCondition externalVolumeMounted(std::optional<QString> volumeNameFilter = std::nullopt) {
        return {ExternalVolumeMounted{std::move(volumeNameFilter)}};
    }
    static TriggerCondition networkThroughputAbove(double kilobytesPerSecond) {
        return {NetworkThroughputAbove{kilobytesPerSecond}};
    }
    static TriggerCondition audioPlaying() { return {AudioPlaying{}}; }

    // The stable identity used to key conditions in lists ("power:acPower", "sched:[2, 3]:9:0-18:0").
    // Not localised; two app conditions that differ only in the app name share it.
    [[nodiscard]] QString id() const;

    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(&value);
    }

    bool operator==(const TriggerCondition&) const = default;
};

template <>
struct JsonCodec<TriggerCondition> {
    static QJsonValue write(const TriggerCondition& condition);
    static JsonResult<TriggerCondition> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
