#include "core/store/WakePersistenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/store/KeptStateCopy.h"
#include "core/store/PendingStateFile.h"

namespace tavigo {

namespace {

constexpr double legacyQuickDurationSeconds = 3600;

QString systemErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

WakeSaveResult failure(const QString& problem) {
    return {WakeSaveStatus::failed, problem};
}

// Makes the rename that replaced the file durable: a folder's entries reach the disk only when the
// folder itself is flushed.
std::optional<QString> syncFolder(const QString& folder, const WakeStoreSystemCalls& calls) {
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return QStringLiteral(
                   "The new state replaced the file, but the folder %1 could not be opened to flush it: %2")
            .arg(folder, systemErrorText());
    }
    const bool synced = calls.syncFolder(fd) == 0;
    const QString error = synced ? QString() : systemErrorText();
    ::close(fd);
    if (!synced) {
        return QStringLiteral("The new state replaced the file, but flushing the folder %1 failed: %2")
            .arg(folder, error);
    }
    return std::nullopt;
}

}  // namespace

WakePersistenceStore::WakePersistenceStore(std::optional<QString> filePath, int maxHistoryEntries,
                                           WarningSink warningSink, Clock clock,
                                           WakeStoreSystemCalls systemCalls)
    : filePath_(filePath.value_or(defaultFilePath())),
      maxHistoryEntries_(std::max(maxHistoryEntries, minimumHistoryEntries)),
      warningSink_(std::move(warningSink)),
      clock_(clock ? std::move(clock) : Clock(&QDateTime::currentDateTimeUtc)),
      systemCalls_(std::move(systemCalls)) {}

QString WakePersistenceStore::defaultFilePath() {
    QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return dataHome + QStringLiteral("/Kelvane/Tavigo/state.json");
}

WakePersistedState WakePersistenceStore::load(bool defaultTurkish) {
    std::optional<WakePersistedState> stored = read();
    if (!stored) {
        return WakePersistedState::defaults(defaultTurkish);
    }
    WakePersistedState state = std::move(*stored);
    if (state.quickPresets.empty()) {
        state.quickPresets = QuickDurationPreset::defaults();
    }
    if (state.schemaVersion > 1) {
        return state;
    }
    // Version 1 offered one hour as the quick toggle's default; that default is now indefinite.
    state.schemaVersion = WakePersistedState::currentSchemaVersion;
    if (state.settings.defaultQuickDurationSeconds == legacyQuickDurationSeconds) {
        state.settings.defaultQuickDurationSeconds = 0;
    }
    // The migrated state is used even when it cannot be written back; the next save tries again.
    (void)save(state);
    return state;
}

std::optional<WakePersistedState> WakePersistenceStore::read() {
    if (!QFileInfo::exists(filePath_)) {
        return std::nullopt;
    }
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnreadable(file.errorString());
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reportUnreadable(file.errorString());
        return std::nullopt;
    }
    JsonResult<WakePersistedState> state = WakePersistedState::fromFileText(text);
    if (!state) {
        reportUnreadable(state.error().description());
        return std::nullopt;
    }
    return std::move(state).value();
}

void WakePersistenceStore::reportUnreadable(const QString& reason) {
    unreadableFileOnDisk_ = true;
    if (warningSink_) {
        warningSink_(
            QStringLiteral("The state file %1 could not be read (%2); starting from the default state. "
                           "The file is left untouched; the next save keeps its bytes as %3<time> before "
                           "replacing it.")
                .arg(filePath_, reason, keptCopyPrefix(QFileInfo(filePath_).fileName())));
    }
}

WakeSaveResult WakePersistenceStore::save(const WakePersistedState& state) {
    WakePersistedState capped = state;
    if (capped.history.size() > static_cast<std::size_t>(maxHistoryEntries_)) {
        capped.history.resize(static_cast<std::size_t>(maxHistoryEntries_));
    }
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return failure(QStringLiteral("Could not create the folder %1").arg(folder));
    }
    Result<PendingStateFile, QString> pending =
        PendingStateFile::write(filePath_, capped.toFileText(), systemCalls_);
    if (!pending) {
        return failure(pending.error());
    }
    if (std::optional<QString> error = replaceWith(*pending)) {
        return failure(*error);
    }
    removeStaleTemporaryFiles(filePath_, pending->createdAt());
    if (std::optional<QString> error = syncFolder(folder, systemCalls_)) {
        return {WakeSaveStatus::savedDurabilityUnconfirmed, *error};
    }
    return {};
}

std::optional<QString> WakePersistenceStore::replaceWith(PendingStateFile& pending) {
    if (!unreadableFileOnDisk_) {
        return pending.commit();
    }
    Result<std::optional<KeptStateCopy>, QString> kept =
        keepUnreadableCopy(filePath_, clock_(), systemCalls_);
    if (!kept) {
        return kept.error();
    }
    if (std::optional<QString> error = pending.commit()) {
        const std::optional<QString> notPutBack =
            *kept ? putBack(**kept, filePath_, systemCalls_) : std::nullopt;
        return notPutBack ? *error + QStringLiteral("; ") + *notPutBack : error;
    }
    unreadableFileOnDisk_ = false;
    removeRedundantKeptCopies(filePath_);
    return std::nullopt;
}

}  // namespace tavigo
