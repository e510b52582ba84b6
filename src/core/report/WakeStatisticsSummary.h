#pragma once

#include <QDateTime>
#include <optional>
#include <vector>

#include "core/WakeCalendar.h"
#include "core/model/ActiveWakeSession.h"
#include "core/model/WakeSessionHistoryEntry.h"
#include "core/report/DailyWakeTotal.h"

namespace tavigo {

// How long the machine was kept awake: today, this week, in total and per day of a recent window.
// A session counts wholly on the day it started, even when it ran past midnight.
struct WakeStatisticsSummary {
    double todaySeconds{};
    // Today and the six days before.
    double weekSeconds{};
    double totalSeconds{};
    // Finished sessions (history entries).
    int totalSessions{};
    // Finished sessions started by an automation rule.
    int triggerSessions{};
    // Over finished sessions only; 0 without history.
    double averageSessionSeconds{};
    // The running session included.
    double longestSessionSeconds{};
    // One per day of the window, oldest first, the last one today.
    std::vector<DailyWakeTotal> dailyBuckets;

    bool operator==(const WakeStatisticsSummary&) const = default;
};

// Sums the history and the running session (counted live up to `now`, but not as a session) over a
// window of `days` days ending today (at least one).
WakeStatisticsSummary computeStatistics(const std::vector<WakeSessionHistoryEntry>& history,
                                        const std::optional<ActiveWakeSession>& activeSession,
                                        const QDateTime& now, int days, const WakeCalendar& calendar);

}  // namespace tavigo
