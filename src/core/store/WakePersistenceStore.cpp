#include "core/store/WakePersistenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavigo {

namespace {

constexpr double legacyQuickDurationSeconds = 3600;

QString systemErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Makes the rename that replaced the file durable: a folder's entries reach the disk only when the
// folder itself is flushed.
std::optional<QString> syncFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return QStringLiteral("Could not open the folder %1 to flush it: %2").arg(folder, systemErrorText());
    }
    const bool synced = ::fsync(fd) == 0;
    const QString error = synced ? QString() : systemErrorText();
    ::close(fd);
    if (!synced) {
        return QStringLiteral("Could not flush the folder %1: %2").arg(folder, error);
    }
    return std::nullopt;
}

QString unreadablePrefix(const QString& fileName) {
    return fileName + QStringLiteral(".unreadable-");
}

}  // namespace

WakePersistenceStore::WakePersistenceStore(std::optional<QString> filePath, int maxHistoryEntries,
                                           WarningSink warningSink, Clock clock)
    : filePath_(filePath.value_or(defaultFilePath())),
      maxHistoryEntries_(std::max(maxHistoryEntries, minimumHistoryEntries)),
      warningSink_(std::move(warningSink)),
      clock_(clock ? std::move(clock) : Clock(&QDateTime::currentDateTimeUtc)) {}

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
                           "The file is left untouched and will be kept as %3<time> before the next save.")
                .arg(filePath_, reason, unreadablePrefix(QFileInfo(filePath_).fileName())));
    }
}

std::optional<QString> WakePersistenceStore::save(const WakePersistedState& state) {
    WakePersistedState capped = state;
    if (capped.history.size() > static_cast<std::size_t>(maxHistoryEntries_)) {
        capped.history.resize(static_cast<std::size_t>(maxHistoryEntries_));
    }
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("Could not create the folder %1").arg(folder);
    }
    if (unreadableFileOnDisk_) {
        if (std::optional<QString> error = keepUnreadableFile()) {
            return error;
        }
        unreadableFileOnDisk_ = false;
        pruneUnreadableFiles();
    }
    if (std::optional<QString> error = writeAtomically(capped.toFileText())) {
        return error;
    }
    return syncFolder(folder);
}

std::optional<QString> WakePersistenceStore::keepUnreadableFile() {
    const QString stamp = clock_().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = filePath_ + QStringLiteral(".unreadable-") + stamp;
    QString keptPath = base;
    for (int n = 2; QFileInfo::exists(keptPath); ++n) {
        keptPath = base + u'-' + QString::number(n);
    }
    // A second name for the same file keeps the old content reachable while the new file replaces
    // it; where hard links are refused, moving it aside does the same with a short gap.
    const QByteArray from = QFile::encodeName(filePath_);
    const QByteArray to = QFile::encodeName(keptPath);
    if (::link(from.constData(), to.constData()) == 0 || ::rename(from.constData(), to.constData()) == 0 ||
        errno == ENOENT) {
        return std::nullopt;
    }
    return QStringLiteral("Could not keep the unreadable state file as %1: %2")
        .arg(keptPath, systemErrorText());
}

void WakePersistenceStore::pruneUnreadableFiles() const {
    const QFileInfo target(filePath_);
    const QString prefix = unreadablePrefix(target.fileName());
    QStringList kept;
    for (const QString& name : target.dir().entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(prefix)) {
            kept.append(name);
        }
    }
    // The names carry their UTC time, so the oldest sort first.
    for (qsizetype i = 0; i + keptUnreadableFiles < kept.size(); ++i) {
        QFile::remove(target.dir().filePath(kept.at(i)));
    }
}

std::optional<QString> WakePersistenceStore::writeAtomically(const QByteArray& text) const {
    // QSaveFile writes an unnamed temporary file in the same folder and, on commit, flushes it to the
    // disk and renames it over the target.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Could not create a temporary file for %1: %2")
            .arg(filePath_, file.errorString());
    }
    if (file.write(text) != text.size()) {
        return QStringLiteral("Could not write %1: %2").arg(filePath_, file.errorString());
    }
    if (!file.commit()) {
        return QStringLiteral("Could not replace %1: %2").arg(filePath_, file.errorString());
    }
    return std::nullopt;
}

}  // namespace tavigo
