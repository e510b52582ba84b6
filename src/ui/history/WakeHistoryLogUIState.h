#pragma once

#include <QString>
#include <vector>

#include "core/WakeCalendar.h"
#include "core/model/WakeSessionHistoryEntry.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// One finished session in the log.
struct WakeHistoryLogRowUIState {
    QString symbol;
    // Who started it: "Manual", "Trigger: Office"...
    QString title;
    // When it started, in the language's short date and time, and why it ended.
    QString caption;
    QString duration;

    bool operator==(const WakeHistoryLogRowUIState&) const = default;
};

// The session log card: its header, the newest sessions and the export and clear actions.
struct WakeHistoryLogUIState {
    // The most rows listed; the header still counts every entry.
    static constexpr int maxRows = 60;

    // "Session Log (75)".
    QString title;
    // Newest first.
    std::vector<WakeHistoryLogRowUIState> rows;
    // Shown instead of the rows while there are none.
    QString emptyText;
    // Export and clear have something to work on.
    bool actionsEnabled{};
    QString clearLabel;

    bool operator==(const WakeHistoryLogUIState&) const = default;
};

// `history` newest first, as the controller keeps it; dates are shown in `calendar`'s zone.
WakeHistoryLogUIState makeWakeHistoryLogUIState(const std::vector<WakeSessionHistoryEntry>& history,
                                                QuorLanguage language, const WakeCalendar& calendar);

}  // namespace tavigo
