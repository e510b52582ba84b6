#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "core/store/WakePersistedState.h"
#include "core/store/WakeSaveResult.h"
#include "core/store/WakeStoreSystemCalls.h"

namespace tavigo {

class PendingStateFile;

// Finds, reads and atomically writes the state file. Reading never fails: a missing or unreadable
// file yields the default state. A save is either whole on disk or reported as failed with the
// previous file left byte for byte: the new file is written and flushed under a temporary name
// first, and only then renamed over the old one. An unreadable file is left untouched by `load`; the
// first `save` afterwards keeps its bytes beside the new file as "<name>.unreadable-<UTC time>"
// (once: an empty file or bytes kept before are not kept again) instead of destroying them, so one
// bad value cannot silently wipe the user's rules and history. The store does no locking; its owner
// calls it from one thread at a time.
class WakePersistenceStore {
  public:
    // Receives a description of a problem that `load` recovered from, for the owner's log.
    using WarningSink = std::function<void(const QString& message)>;
    // The current instant; names the kept copies of unreadable files.
    using Clock = std::function<QDateTime()>;

    static constexpr int minimumHistoryEntries = 50;

    // `filePath` absent means the default location; `maxHistoryEntries` below 50 becomes 50.
    // `systemCalls` are the file-system calls a save makes; tests replace them to inject failures.
    explicit WakePersistenceStore(std::optional<QString> filePath = std::nullopt, int maxHistoryEntries = 500,
                                  WarningSink warningSink = {}, Clock clock = {},
                                  WakeStoreSystemCalls systemCalls = {});

    // "<XDG data home>/Kelvane/Tavigo/state.json".
    [[nodiscard]] static QString defaultFilePath();

    [[nodiscard]] const QString& filePath() const { return filePath_; }
    [[nodiscard]] int maxHistoryEntries() const { return maxHistoryEntries_; }

    // The stored state, or the default state (with the Turkish or English starter rules) when there
    // is no readable file. Empty presets are replaced by the built-in ones. A version-1 file is
    // migrated (a one-hour quick toggle becomes indefinite) and written back at once.
    [[nodiscard]] WakePersistedState load(bool defaultTurkish);

    // Writes the whole state, history capped to the newest `maxHistoryEntries`, so that a crash or a
    // refusing disk at any moment leaves either the old or the new complete file. On `failed` the
    // previous file and every kept copy are as they were; `savedDurabilityUnconfirmed` means the new
    // state replaced the file but the folder could not be flushed. A successful save also removes
    // the temporary files that earlier saves cut short by a crash left behind.
    [[nodiscard]] WakeSaveResult save(const WakePersistedState& state);

  private:
    [[nodiscard]] std::optional<WakePersistedState> read();
    void reportUnreadable(const QString& reason);
    // Puts the written file in the target's place, keeping an unreadable file aside first; on failure
    // the target and the kept copies are as they were.
    [[nodiscard]] std::optional<QString> replaceWith(PendingStateFile& pending);

    QString filePath_;
    int maxHistoryEntries_;
    WarningSink warningSink_;
    Clock clock_;
    WakeStoreSystemCalls systemCalls_;
    // The file on disk failed to read and has not been kept aside yet.
    bool unreadableFileOnDisk_{};
};

}  // namespace tavigo
