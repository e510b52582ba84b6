#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <variant>

#include "core/model/WakeSessionMode.h"

namespace tavigo {

// What a "tavigo://<word>?<parameters>" URL from another tool asks the app to do.
struct WakeURLCommand {
    // Start a session; `keepDisplayAwake`, when given, overrides the default policy's display setting.
    struct Start {
        WakeSessionMode mode;
        std::optional<bool> keepDisplayAwake;
        bool operator==(const Start&) const = default;
    };
    // Extend the running session (or start a timed one) by whole seconds.
    struct Extend {
        double seconds{};
        bool operator==(const Extend&) const = default;
    };
    struct Toggle {
        bool operator==(const Toggle&) const = default;
    };
    struct Stop {
        bool operator==(const Stop&) const = default;
    };
    struct SleepDisplay {
        bool operator==(const SleepDisplay&) const = default;
    };
    struct OpenStudio {
        bool operator==(const OpenStudio&) const = default;
    };

    using Value = std::variant<Start, Extend, Toggle, Stop, SleepDisplay, OpenStudio>;

    // Spans asked for in minutes and hours: shorter ones are no span at all, longer ones are capped.
    static constexpr qint64 minimumSpanSeconds = 60;
    static constexpr qint64 maximumExtendSeconds = 48 * 3600;
    static constexpr qint64 maximumStartSeconds = 72 * 3600;

    Value value;

    static WakeURLCommand start(WakeSessionMode mode, std::optional<bool> keepDisplayAwake) {
        return {Start{std::move(mode), keepDisplayAwake}};
    }
    static WakeURLCommand extend(double seconds) { return {Extend{seconds}}; }
    static WakeURLCommand toggle() { return {Toggle{}}; }
    static WakeURLCommand stop() { return {Stop{}}; }
    static WakeURLCommand sleepDisplay() { return {SleepDisplay{}}; }
    static WakeURLCommand openStudio() { return {OpenStudio{}}; }

    // The command a URL asks for; absent for anything not understood: another scheme, an unknown
    // word, an extension of less than a minute, or minutes and hours whose sum of seconds does not
    // fit in 64 bits. Never throws; time and memory grow linearly with the URL's length.
    static std::optional<WakeURLCommand> parse(const QString& url);
    static std::optional<WakeURLCommand> parse(const QUrl& url);

    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(&value);
    }

    bool operator==(const WakeURLCommand&) const = default;
};

}  // namespace tavigo
