#pragma once

#include <QDateTime>
#include <optional>

#include "core/WakeCalendar.h"
#include "core/engine/WakeTickOutcome.h"
#include "core/engine/WatchedFileStatus.h"
#include "core/model/ActiveWakeSession.h"
#include "core/model/SystemEnvironmentSnapshot.h"
#include "core/model/WakeSessionHistoryEntry.h"
#include "core/model/WakeSettings.h"
#include "core/report/WakeStatisticsSummary.h"

namespace tavigo {

// Owns the one running session (or none): starts, replaces, extends and stops it, and on each tick
// decides from a snapshot of the machine whether it has reached its end. A plain value with no timers
// or threads; its owner feeds it the time, the snapshot and the settings, and records the history
// entries it hands back.
class WakeSessionEngine {
public:
    static constexpr double minimumDurationSeconds = 60;
    static constexpr double minimumFileGraceSeconds = 5;

    explicit WakeSessionEngine(std::optional<ActiveWakeSession> activeSession = std::nullopt,
                               double minimumRecordableSeconds = 1);

    [[nodiscard]] const std::optional<ActiveWakeSession>& activeSession() const { return activeSession_; }
    [[nodiscard]] double minimumRecordableSeconds() const { return minimumRecordableSeconds_; }

    // Starts a session, ending the running one as replacedByNewSession; returns that one's entry.
    std::optional<WakeSessionHistoryEntry> startSession(const WakeSessionMode& mode, const WakePowerPolicy& policy,
                                                        const WakeSessionOrigin& origin, const QDateTime& now,
                                                        const WakeCalendar& calendar,
                                                        const std::optional<WatchedFileStatus>& initialFileStatus);

    // Ends the running session; no entry when none runs or it was shorter than the recordable minimum.
    std::optional<WakeSessionHistoryEntry> stopSession(WakeEndReason reason, const QDateTime& now);

    // Pushes the planned end out by `seconds`, turning the session into a timed one.
    bool extendActiveSession(double seconds, const QDateTime& now);

    bool updateActivePolicy(const WakePowerPolicy& policy);

    // Guards first (battery, then thermal), then the mode's own end test. Without a probe the real
    // file system is asked.
    WakeTickOutcome tick(const QDateTime& now, const SystemEnvironmentSnapshot& environment,
                         const WakeSettings& settings, const WatchedFileProbe& fileProbe = {});

    // The process a while-process session follows has exited: that session ends with watchedAppExited, as a
    // tick ends a while-app session (always with an entry). `idle` when no session runs, `active` when the
    // running session follows no process.
    WakeTickOutcome watchedProcessExited(const QDateTime& now);

    // The next occurrence of a wall-clock time strictly after `from`.
    static QDateTime computeNextTargetDate(int hour, int minute, const QDateTime& from, const WakeCalendar& calendar);

    static WakeStatisticsSummary computeStatistics(const std::vector<WakeSessionHistoryEntry>& history,
                                                   const std::optional<ActiveWakeSession>& activeSession,
                                                   const QDateTime& now, int days, const WakeCalendar& calendar) {
        return tavigo::computeStatistics(history, activeSession, now, days, calendar);
    }

    // "Manual", "Launch", "Preset: <label>" or "Trigger: <rule name>"; the same in every language.
    static QString originLabel(const WakeSessionOrigin& origin);

    static WatchedFileStatus defaultFileProbe(const QString& path);

    // "45s", "1m", "2:02": the tray's countdown.
    static QString formatCompactCountdown(double seconds);
    // "01:05", "01:00:00": clocks.
    static QString formatClockDuration(double seconds);
    // "29s", "1h 30m" (Turkish "29 sn", "1 sa 30 dk"): summaries.
    static QString formatHumanDuration(double seconds, bool isTurkish);

private:
    [[nodiscard]] WakeSessionHistoryEntry makeEntry(const ActiveWakeSession& session, WakeEndReason reason,
                                                    const QDateTime& now) const;
    [[nodiscard]] std::optional<WakeEndReason> guardEndReason(const SystemEnvironmentSnapshot& environment,
                                                              const WakeSettings& settings) const;
    [[nodiscard]] std::optional<WakeEndReason> modeEndReason(const QDateTime& now,
                                                             const SystemEnvironmentSnapshot& environment,
                                                             const WatchedFileProbe& fileProbe);
    [[nodiscard]] std::optional<WakeEndReason> watchedFileEndReason(const WakeSessionMode::WhileFileActive& mode,
                                                                    const QDateTime& now,
                                                                    const WatchedFileProbe& fileProbe);
    WakeTickOutcome end(WakeEndReason reason, const QDateTime& now);

    std::optional<ActiveWakeSession> activeSession_;
    double minimumRecordableSeconds_;
};

}  // namespace tavigo
