#pragma once

#include <QString>

namespace tavigo {

enum class WakeSaveStatus {
    // The new state replaced the file and is flushed to the disk.
    saved,
    // The new state replaced the file, but flushing the folder failed: after a power cut the disk
    // may still hold the previous file. Saving again is not needed; the failure is worth a log line.
    savedDurabilityUnconfirmed,
    // Nothing changed: the previous file is in place byte for byte, every kept copy too.
    failed,
};

// What became of one save.
struct WakeSaveResult {
    WakeSaveStatus status{WakeSaveStatus::saved};
    // What went wrong, for the log; empty when `status` is `saved`.
    QString problem;

    // Whether the file now holds the new state.
    [[nodiscard]] bool written() const { return status != WakeSaveStatus::failed; }

    bool operator==(const WakeSaveResult&) const = default;
};

}  // namespace tavigo
