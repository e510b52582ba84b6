#pragma once

#include <QString>
#include <vector>

#include "kit/releases/QuorReleaseLogRecord.h"

namespace tavigo {

// Reads an app's release history: a JSON-lines file, one `QuorReleaseLogRecord` per line, oldest
// first. Nothing here fails: an unreadable file gives no records and a line that does not decode is
// skipped.
class QuorReleaseLogReader {
  public:
    // The folder of the release log compiled into the program.
    static inline const QString bundledDirectory = QStringLiteral(":/tavigo");

    // The records of "release-log.jsonl" in `directory`; none when there is no such file.
    static std::vector<QuorReleaseLogRecord> loadBundled(const QString& app,
                                                         const QString& directory = bundledDirectory);

    // The records of `file`, newest (last line) first; with a non-empty `app` only those whose `app`
    // equals it ignoring letter case.
    static std::vector<QuorReleaseLogRecord> load(const QString& file, const QString& app);
};

}  // namespace tavigo
