#include "core/report/WakeStatisticsSummary.h"

#include <QHash>
#include <algorithm>

namespace tavigo {

namespace {

QString dayKey(const QDateTime& dayStart, const WakeCalendar& calendar) {
    return calendar.localDate(dayStart).toString(QStringLiteral("yyyy-MM-dd"));
}

// The days of the window, oldest first, each with its running total.
class DayWindow {
  public:
    DayWindow(QDate today, int days, const WakeCalendar& calendar) {
        for (int offset = std::max(days, 1) - 1; offset >= 0; --offset) {
            // A day the zone cannot place is left out rather than guessed.
            if (const std::optional<QDateTime> day = calendar.startOfDay(today.addDays(-offset))) {
                const QString key = dayKey(*day, calendar);
                keys_.push_back(key);
                totals_.insert(key, DailyWakeTotal{key, *day, 0, 0});
            }
        }
    }

    void add(const QString& key, double seconds, int sessions) {
        const auto total = totals_.find(key);
        if (total != totals_.end()) {
            total->totalSeconds += seconds;
            total->sessionCount += sessions;
        }
    }

    [[nodiscard]] std::vector<DailyWakeTotal> totals() const {
        std::vector<DailyWakeTotal> ordered;
        ordered.reserve(keys_.size());
        for (const QString& key : keys_) {
            ordered.push_back(totals_.value(key));
        }
        return ordered;
    }

  private:
    std::vector<QString> keys_;
    QHash<QString, DailyWakeTotal> totals_;
};

}  // namespace

WakeStatisticsSummary computeStatistics(const std::vector<WakeSessionHistoryEntry>& history,
                                        const std::optional<ActiveWakeSession>& activeSession,
                                        const QDateTime& now, int days, const WakeCalendar& calendar) {
    const QDate todayDate = calendar.localDate(now);
    const QDateTime today = calendar.startOfDay(now);
    const QDateTime weekStart = calendar.startOfDay(todayDate.addDays(-6)).value_or(today);
    DayWindow window(todayDate, days, calendar);
    WakeStatisticsSummary summary;

    // The whole session belongs to the day it started.
    auto count = [&](double seconds, const QDateTime& startedAt, int sessions) {
        const QDateTime day = calendar.startOfDay(startedAt);
        window.add(dayKey(day, calendar), seconds, sessions);
        summary.longestSessionSeconds = std::max(summary.longestSessionSeconds, seconds);
        summary.totalSeconds += seconds;
        if (day >= weekStart) {
            summary.weekSeconds += seconds;
        }
        if (day >= today) {
            summary.todaySeconds += seconds;
        }
    };

    double historySeconds = 0;
    for (const WakeSessionHistoryEntry& entry : history) {
        if (entry.originLabel.startsWith(u"Trigger:")) {
            ++summary.triggerSessions;
        }
        historySeconds += entry.durationSeconds;
        count(entry.durationSeconds, entry.startedAt, 1);
    }
    if (activeSession) {
        count(activeSession->elapsedSeconds(now), activeSession->startedAt, 0);
    }

    summary.totalSessions = static_cast<int>(history.size());
    summary.averageSessionSeconds =
        history.empty() ? 0 : historySeconds / static_cast<double>(history.size());
    summary.dailyBuckets = window.totals();
    return summary;
}

}  // namespace tavigo
