#pragma once

#include <QString>
#include <vector>

#include "core/Result.h"
#include "core/json/JsonError.h"
#include "core/model/WakeSessionHistoryEntry.h"

namespace tavigo {

// The history as a file the user saves: CSV for spreadsheets, JSON in the state file's own form.
// Entries are written in the order given.
struct WakeReportExporter {
    // A header line, then one line per entry; fields holding a comma, a double quote or a line
    // break are quoted. Every line ends with a line feed.
    static QString exportCSV(const std::vector<WakeSessionHistoryEntry>& history);

    // A pretty-printed array with sorted keys. Fails on a duration that JSON cannot hold (not a
    // finite number) instead of writing a file that cannot be read back.
    static Result<QString, JsonError> exportJSON(const std::vector<WakeSessionHistoryEntry>& history);
};

}  // namespace tavigo
