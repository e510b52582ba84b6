#pragma once

#include <QDBusConnection>
#include <QString>

#include "app/TavigoControlAdaptor.h"
#include "app/TavigoExitCode.h"
#include "app/TavigoInvocation.h"
#include "app/TavigoStatus.h"
#include "core/Result.h"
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

// The running instance's status, or the outcome that ends the client (`noInstance`).
Result<TavigoStatus, TavigoClientOutcome> fetchTavigoStatus(const QDBusConnection& sessionBus,
                                                            QuorLanguage language);

// Asks the running instance to keep the computer awake while a process runs (RunWhile): `done` when
// the session runs, `refused` when it did not start or ended at once, `noInstance` as above.
TavigoClientOutcome requestKeepAwakeWhile(const QDBusConnection& sessionBus,
                                          const TavigoProcessRequest& request, QuorLanguage language);

// `tavigo start --while-pid PID`: `refused` at once, with nothing sent, when no such process runs.
TavigoClientOutcome followTavigoProcess(const QDBusConnection& sessionBus,
                                        const TavigoInvocation::FollowProcess& follow, QuorLanguage language);

}  // namespace tavigo
