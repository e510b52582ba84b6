#pragma once

#include <QDBusConnection>
#include <QString>

#include "app/TavigoExitCode.h"
#include "app/TavigoInvocation.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// What a client command prints and how it exits.
struct TavigoClientOutcome {
    TavigoExitCode exitCode{};
    QString standardOutput;
    QString standardError;

    bool operator==(const TavigoClientOutcome&) const = default;
};

// `tavigo status [--json]` against the running instance: its status as text (or the JSON as it came);
// exits `nothingRunning` when no session runs. No session bus, no instance on it or no answer from it
// exit `noInstance`.
TavigoClientOutcome queryTavigoStatus(const QDBusConnection& sessionBus, bool json, QuorLanguage language);

// A client command as its URL: exits `done` when the instance carried it out, `refused` when it did
// not take it, `nothingRunning` for a command that needs a session when none runs, and `noInstance`
// as above.
TavigoClientOutcome runTavigoCommand(const QDBusConnection& sessionBus,
                                     const TavigoInvocation::RunCommand& command, QuorLanguage language);

}  // namespace tavigo
