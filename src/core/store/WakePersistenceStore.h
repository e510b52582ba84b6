#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "core/store/WakePersistedState.h"

namespace tavigo {

// Finds, reads and atomically writes the state file. Reading never fails: a missing or unreadable
// file yields the default state. An unreadable file is left untouched by `load`; the first `save`
// afterwards keeps it beside the new file as "<name>.unreadable-<UTC time>" (the newest few are
// kept) instead of destroying it, so one bad value cannot silently wipe the user's rules and history.
// The store does no locking; its owner calls it from one thread at a time.
class WakePersistenceStore {
  public:
    // Receives a description of a problem that `load` recovered from, for the owner's log.
    using WarningSink = std::function<void(const QString& message)>;
    // The current instant; names the kept copies of unreadable files.
    using Clock = std::function<QDateTime()>;

    static constexpr int minimumHistoryEntries = 50;
    static constexpr int keptUnreadableFiles = 3;

    // `filePath` absent means the default location; `maxHistoryEntries` below 50 becomes 50.
    explicit WakePersistenceStore(std::optional<QString> filePath = std::nullopt, int maxHistoryEntries = 500,
                                  WarningSink warningSink = {}, Clock clock = {});

    // "<XDG data home>/Kelvane/Tavigo/state.json".
    [[nodiscard]] static QString defaultFilePath();

    [[nodiscard]] const QString& filePath() const { return filePath_; }
    [[nodiscard]] int maxHistoryEntries() const { return maxHistoryEntries_; }

    // The stored state, or the default state (with the Turkish or English starter rules) when there
    // is no readable file. Empty presets are replaced by the built-in ones. A version-1 file is
    // migrated (a one-hour quick toggle becomes indefinite) and written back at once.
    [[nodiscard]] WakePersistedState load(bool defaultTurkish);

    // Writes the whole state, history capped to the newest `maxHistoryEntries`, so that a crash at
    // any moment leaves either the old or the new complete file. Returns the failure's description,
    // or nothing on success; on failure the previous file stays in place.
    [[nodiscard]] std::optional<QString> save(const WakePersistedState& state);

  private:
    [[nodiscard]] std::optional<WakePersistedState> read();
    void reportUnreadable(const QString& reason);
    [[nodiscard]] std::optional<QString> keepUnreadableFile();
    void pruneUnreadableFiles() const;
    [[nodiscard]] std::optional<QString> writeAtomically(const QByteArray& text) const;

    QString filePath_;
    int maxHistoryEntries_;
    WarningSink warningSink_;
    Clock clock_;
    // The file on disk failed to read and has not been kept aside yet.
    bool unreadableFileOnDisk_{};
};

}  // namespace tavigo
