#pragma once

#include <QString>
#include <functional>
#include <mutex>
#include <vector>

#include "kit/logging/QuorAppVersion.h"
#include "kit/logging/QuorLogEntry.h"
#include "kit/logging/QuorLogLevel.h"

namespace tavigo {

// The app's diagnostic log: one JSON object per line in `<data>/Kelvane/<app>/logs/<app>.log`, rotated
// by size, with secrets masked, each record mirrored to the systemd journal. Every operation may be
// called from any thread; file work is serialised by one mutex per instance and no handle stays open
// between records, so rotation and external deletion are always safe. Nothing here throws or reports
// failure to the caller: a record that cannot be written is dropped with one line on standard error.
class QuorAppLogger {
  public:
    using VersionProvider = std::function<QuorAppVersion()>;

    static constexpr quint64 defaultMaxFileBytes = 2 * 1024 * 1024;
    static constexpr quint64 minimumMaxFileBytes = 4096;
    static constexpr int defaultMaxRotatedFiles = 5;

    // An empty `directory` means the default folder of `appName`. `maxFileBytes` is raised to at least
    // 4096 and `maxRotatedFiles` to at least 1. Without a `versionProvider` the build's own version is
    // used (falling back to "1.0.0" and "100"); a provider must be callable from any thread.
    explicit QuorAppLogger(QString appName, const QString& directory = {},
                           quint64 maxFileBytes = defaultMaxFileBytes,
                           int maxRotatedFiles = defaultMaxRotatedFiles,
                           VersionProvider versionProvider = {});

    QuorAppLogger(const QuorAppLogger&) = delete;
    QuorAppLogger& operator=(const QuorAppLogger&) = delete;

    // The process-wide logger of `appName` in the default folder with the default limits, created on
    // the first request; later requests return the same instance and ignore their `versionProvider`.
    static QuorAppLogger& shared(const QString& appName, VersionProvider versionProvider = {});

    // `<XDG data home>/Kelvane/<appName>/logs`.
    static QString defaultLogDirectory(const QString& appName);

    // The masking applied to every message: bearer tokens, vendor API keys and the values of
    // api-key/token/secret/password assignments become "[REDACTED]" or "[REDACTED_KEY]".
    static QString redactSecrets(const QString& text);

    void log(QuorLogLevel level, const QString& category, const QString& message);
    void debug(const QString& message, const QString& category);
    void info(const QString& message, const QString& category);
    void warn(const QString& message, const QString& category);
    void error(const QString& message, const QString& category);

    // The newest records of the live file at or above `minimumLevel`, newest first, at most `limit`.
    // Rotated files are not read; lines that do not decode are skipped.
    [[nodiscard]] std::vector<QuorLogEntry> recentEntries(int limit, QuorLogLevel minimumLevel) const;
    // The same records as plain-text lines, oldest first, joined by line feeds.
    [[nodiscard]] QString exportPlainText(int limit, QuorLogLevel minimumLevel) const;

    // Deletes the live file and every rotated file.
    void clear();

    // Opens the log folder in the desktop's file manager (creating it first when it can).
    void revealInFinder() const;

    [[nodiscard]] const QString& appName() const { return appName_; }
    [[nodiscard]] const QString& logDirectory() const { return logDirectory_; }
    [[nodiscard]] const QString& currentLogFile() const { return currentLogFile_; }
    [[nodiscard]] quint64 maxFileBytes() const { return maxFileBytes_; }
    [[nodiscard]] int maxRotatedFiles() const { return maxRotatedFiles_; }

  private:
    [[nodiscard]] QString rotatedFile(int number) const;
    void mirrorToJournal(const QuorLogEntry& entry) const;
    // Returns a description of what failed, or an empty text.
    QString appendLocked(const QByteArray& line);
    void rotateIfNeededLocked();

    QString appName_;
    QString logDirectory_;
    QString currentLogFile_;
    QString journalIdentifier_;
    quint64 maxFileBytes_;
    int maxRotatedFiles_;
    VersionProvider versionProvider_;
    mutable std::mutex mutex_;
};

}  // namespace tavigo
