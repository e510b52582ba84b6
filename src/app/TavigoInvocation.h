#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "app/TavigoExitCode.h"
#include "app/TavigoStatusLine.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// What one run of `tavigo` is asked to do, read from its arguments.
struct TavigoInvocation {
    // Start the app, or hand the URLs to the running one; `headless` runs it without tray or windows.
    struct LaunchApp {
        bool headless{};
        // In the order given, as text: they reach the URL parser untouched.
        QStringList urls;
        bool operator==(const LaunchApp&) const = default;
    };
    // Ask the running app for its status; `json` prints the answer as it came.
    struct QueryStatus {
        bool json{};
        bool operator==(const QueryStatus&) const = default;
    };
    // Follow the running app's status and write a line in `format` on every change, for status bars.
    struct FollowStatus {
        TavigoStatusFormat format{TavigoStatusFormat::plain};
        bool operator==(const FollowStatus&) const = default;
    };
    // Start `command` (a program and its arguments) as a child and keep the computer awake while it
    // runs. `reason`, when given, names the session in place of the command line.
    struct RunProcess {
        QStringList command;
        QString reason;
        std::optional<bool> keepDisplayAwake;
        bool operator==(const RunProcess&) const = default;
    };
    // Keep the computer awake while the process `processID`, already running, lives.
    struct FollowProcess {
        int processID{};
        std::optional<bool> keepDisplayAwake;
        bool operator==(const FollowProcess&) const = default;
    };
    // Hand one command URL to the running app. With `needsSession` and no session running, nothing
    // is sent and the client exits with `nothingRunning`.
    struct RunCommand {
        QString url;
        bool needsSession{};
        bool operator==(const RunCommand&) const = default;
    };
    // Print `text` and exit: help and version to standard output, errors to standard error.
    struct Reply {
        TavigoExitCode exitCode{};
        QString text;
        bool operator==(const Reply&) const = default;
    };

    using Value =
        std::variant<LaunchApp, QueryStatus, FollowStatus, RunCommand, RunProcess, FollowProcess, Reply>;
    Value value;

    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(&value);
    }

    bool operator==(const TavigoInvocation&) const = default;
};

// Reads the arguments after the program name. Client commands become the same "tavigo://" URLs that
// other tools open, so the URL grammar is the one command language: spans are capped as it caps them
// (72 hours to start, 48 to extend), and an extension below a minute is refused. A start below a
// minute is refused too, where the URL would quietly mean "until stopped". Texts are in `language`.
TavigoInvocation parseTavigoCommandLine(const QStringList& arguments, QuorLanguage language);

}  // namespace tavigo
