#pragma once

#include <QDateTime>
#include <QString>

namespace tavigo {

// Time kept awake by the sessions that started on one calendar day.
struct DailyWakeTotal {
    // "yyyy-MM-dd" in the calendar's zone; also identifies the day.
    QString dayKey;
    // The start of that day.
    QDateTime date;
    double totalSeconds{};
    // Finished sessions only: a running session adds its seconds but no count.
    int sessionCount{};

    bool operator==(const DailyWakeTotal&) const = default;
};

}  // namespace tavigo
