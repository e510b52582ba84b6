#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/Result.h"
#include "core/store/WakeStoreSystemCalls.h"

namespace tavigo {

// A state file that could not be read, kept beside it as "<name>.unreadable-<UTC time>" before a save
// replaces it: it may be the user's only record of their rules and history (a file from a newer
// version, or one damaged by hand).
struct KeptStateCopy {
    QString path;
    // Moved aside rather than given a second name: until the new file takes its place, the target is
    // missing.
    bool movedAside{};
};

// "<target>.unreadable-": the start of every kept copy's name.
[[nodiscard]] QString keptCopyPrefix(const QString& target);

// Keeps the file at `target` under a new name: a second name (hard link) where the file system
// allows one, else the file itself moved aside. Keeps nothing when the file is gone, empty, or holds
// the same bytes as a copy kept before: a copy that adds nothing would only crowd out the others.
[[nodiscard]] Result<std::optional<KeptStateCopy>, QString> keepUnreadableCopy(
    const QString& target, const QDateTime& now, const WakeStoreSystemCalls& calls);

// Undoes `keepUnreadableCopy` after a failed save: the file is back at `target` and the kept name is
// gone. Returns what went wrong, if anything.
[[nodiscard]] std::optional<QString> putBack(const KeptStateCopy& copy, const QString& target,
                                             const WakeStoreSystemCalls& calls);

// Removes the kept copies that hold nothing of their own: empty ones, and every older copy of bytes
// that a newer copy holds as well. A copy whose bytes exist nowhere else is never removed.
void removeRedundantKeptCopies(const QString& target);

}  // namespace tavigo
