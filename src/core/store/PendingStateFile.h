#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/Result.h"
#include "core/store/WakeStoreSystemCalls.h"

namespace tavigo {

// A new state file written beside its target under a temporary name ("state.json.XXXXXX"), whole and
// flushed to the disk before it may replace the target. Unless it is committed, it is removed again
// when it goes out of scope, so a failed save leaves nothing behind.
class PendingStateFile {
  public:
    // Creates the file and writes every byte of `text` to the disk; the first refusal (no inode, no
    // space, a read-only or failing disk) is returned as the failure, with the file already removed.
    static Result<PendingStateFile, QString> write(const QString& target, const QByteArray& text,
                                                   const WakeStoreSystemCalls& calls);

    PendingStateFile(PendingStateFile&& other) noexcept;
    PendingStateFile& operator=(PendingStateFile&&) = delete;
    ~PendingStateFile();

    // Renames the file over the target in one step; nothing on success.
    [[nodiscard]] std::optional<QString> commit();

    // When the file was created, by the file system's clock.
    [[nodiscard]] const timespec& createdAt() const { return createdAt_; }

  private:
    PendingStateFile(QString target, QString path, const WakeStoreSystemCalls& calls);
    [[nodiscard]] std::optional<QString> fill(int fd, const QByteArray& text);

    QString target_;
    QString path_;
    const WakeStoreSystemCalls* calls_;
    timespec createdAt_{};
    bool pending_{true};
};

// Removes the temporary files that saves cut short by a crash left beside `target`: files named
// "<target's name>.XXXXXX" (six letters or digits), regular, owned by this user and last changed
// before `before`, so that a save running at the same moment keeps its own.
void removeStaleTemporaryFiles(const QString& target, const timespec& before);

}  // namespace tavigo
