#pragma once

#include <QString>
#include <array>
#include <variant>

#include "core/json/JsonCodec.h"

namespace tavigo {

// The rule by which a session ends.
struct WakeSessionMode {
    // Runs until stopped.
    struct Indefinitely {
        bool operator==(const Indefinitely&) const = default;
    };
    // Runs for a span counted from the start (the engine enforces at least 60 s).
    struct Duration {
        double seconds{};
        bool operator==(const Duration&) const = default;
    };
    // Runs until the next occurrence of a local wall-clock time.
    struct UntilTime {
        int hour{};
        int minute{};
        bool operator==(const UntilTime&) const = default;
    };
    // Runs while an application with that identifier is running; `appName` is for display only.
    struct WhileAppRunning {
        QString bundleIdentifier;
        QString appName;
        bool operator==(const WhileAppRunning&) const = default;
    };
    // Runs while a file keeps changing; ends once it has been quiet for the grace period.
    struct WhileFileActive {
        QString path;
        double idleGraceSeconds{};
        bool operator==(const WhileFileActive&) const = default;
    };
    // Runs until the battery, on battery power, falls to that level.
    struct UntilBatteryPercent {
        int minimumPercent{};
        bool operator==(const UntilBatteryPercent&) const = default;
    };

    // Runs while one process lives; `commandName` is for display only. The controller follows the
    // process and ends the session when it exits; the engine's tick never ends it by itself.
    struct WhileProcessRunning {
        int processID{};
        QString commandName;
        bool operator==(const WhileProcessRunning&) const = default;
    };

    using Value = std::variant<Indefinitely, Duration, UntilTime, WhileAppRunning, WhileFileActive, UntilBatteryPercent,
                               WhileProcessRunning>;

    // Case names in declaration order; also the stored `kindKey` of each case.
    static constexpr std::array<const char*, 7> caseNames{"indefinitely",        "duration",           "untilTime",
                                                          "whileAppRunning",     "whileFileActive",    "untilBatteryPercent",
                                                          "whileProcessRunning"};

    Value value;

    static WakeSessionMode indefinitely() { return {Indefinitely{}}; }
    static WakeSessionMode duration(double seconds) { return {Duration{seconds}}; }
    static WakeSessionMode untilTime(int hour, int minute) { return {UntilTime{hour, minute}}; }
    static WakeSessionMode whileAppRunning(QString bundleIdentifier, QString appName) {
        return {WhileAppRunning{std::move(bundleIdentifier), std::move(appName)}};
    }
    static WakeSessionMode whileFileActive(QString path, double idleGraceSeconds) {
        return {WhileFileActive{std::move(path), idleGraceSeconds}};
    }
    static WakeSessionMode untilBatteryPercent(int minimumPercent) { return {UntilBatteryPercent{minimumPercent}}; }
    static WakeSessionMode whileProcessRunning(int processID, QString commandName) {
        return {WhileProcessRunning{processID, std::move(commandName)}};
    }

    [[nodiscard]] QString kindKey() const;

    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(&value);
    }

    bool operator==(const WakeSessionMode&) const = default;
};

template <>
struct JsonCodec<WakeSessionMode> {
    static QJsonValue write(const WakeSessionMode& mode);
    static JsonResult<WakeSessionMode> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
