#include "kit/logging/QuorAppLogger.h"

#define SD_JOURNAL_SUPPRESS_LOCATION
#include <syslog.h>
#include <systemd/sd-journal.h>

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace tavigo {

namespace {

// The app name as it appears in file names and the journal identifier: lower case, blanks as "-".
QString slugOf(const QString& appName) {
    return appName.toLower().replace(u' ', u'-');
}

// rename(2) replaces an existing target, which QFile::rename refuses to do; errors are ignored
// because a missing rotated file is normal.
void renameReplacing(const QString& from, const QString& to) {
    std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData());
}

int journalPriority(QuorLogLevel level) {
    switch (level) {
        case QuorLogLevel::debug:
            return LOG_DEBUG;
        case QuorLogLevel::info:
            return LOG_INFO;
        case QuorLogLevel::warn:
            return LOG_WARNING;
        case QuorLogLevel::error:
            return LOG_ERR;
    }
    return LOG_ERR;
}

// One compact JSON object (keys sorted, "/" written as "\/") ended by a line feed. In compact output
// a slash can only stand inside a string, so escaping every slash byte is exact.
QByteArray encodeLine(const QuorLogEntry& entry) {
    QByteArray line = QJsonDocument(toJson(entry).toObject()).toJson(QJsonDocument::Compact);
    line.replace('/', "\\/");
    line.append('\n');
    return line;
}

struct RedactionRule {
    QRegularExpression pattern;
    QString replacement;
};

std::vector<RedactionRule> makeRedactionRules() {
    const std::pair<const char*, const char*> sources[] = {
        {R"((?i)(bearer\s+)[A-Za-z0-9._\-]{8,})", R"(\1[REDACTED])"},
        // Secret keys of the common AI vendors: "sk-" and a run of key characters.
        {R"(\bsk-[A-Za-z0-9_\-]{10,}\b)", "[REDACTED_KEY]"},
        // Cloud API keys: "AIza" and a run of key characters.
        {R"(\bAIza[A-Za-z0-9_\-]{16,}\b)", "[REDACTED_KEY]"},
        {R"((?i)((?:api[_-]?key|token|secret|password)\s*[=:]\s*)[^\s,;\"']+)", R"(\1[REDACTED])"},
    };
    std::vector<RedactionRule> rules;
    for (const auto& [pattern, replacement] : sources) {
        QRegularExpression expression(QString::fromLatin1(pattern));
        if (expression.isValid()) {
            rules.push_back({std::move(expression), QString::fromLatin1(replacement)});
        }
    }
    return rules;
}

}  // namespace

QuorAppLogger::QuorAppLogger(QString appName, const QString& directory, quint64 maxFileBytes,
                             int maxRotatedFiles, VersionProvider versionProvider)
    : appName_(std::move(appName)),
      logDirectory_(directory.isEmpty() ? defaultLogDirectory(appName_) : directory),
      currentLogFile_(QDir(logDirectory_).filePath(slugOf(appName_) + QStringLiteral(".log"))),
      journalIdentifier_(QStringLiteral("com.kelvane.") + slugOf(appName_)),
      maxFileBytes_(std::max(maxFileBytes, minimumMaxFileBytes)),
      maxRotatedFiles_(std::max(maxRotatedFiles, 1)),
      versionProvider_(versionProvider ? std::move(versionProvider)
                                       : [] { return QuorAppVersion::current(); }) {}

QuorAppLogger& QuorAppLogger::shared(const QString& appName, VersionProvider versionProvider) {
    // Shared loggers live for the whole process, so they are never destroyed, not even at exit.
    static std::mutex registryMutex;
    static auto* registry = new std::map<QString, std::unique_ptr<QuorAppLogger>>();
    const std::lock_guard lock(registryMutex);
    auto& logger = (*registry)[appName];
    if (!logger) {
        logger = std::make_unique<QuorAppLogger>(appName, QString(), defaultMaxFileBytes,
                                                 defaultMaxRotatedFiles, std::move(versionProvider));
    }
    return *logger;
}

QString QuorAppLogger::defaultLogDirectory(const QString& appName) {
    QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    }
    return QDir(dataHome).filePath(QStringLiteral("Kelvane/%1/logs").arg(appName));
}

QString QuorAppLogger::redactSecrets(const QString& text) {
    // Each thread keeps its own compiled patterns, so matching never shares state between threads.
    thread_local const std::vector<RedactionRule> rules = makeRedactionRules();
    QString result = text;
    for (const RedactionRule& rule : rules) {
        result.replace(rule.pattern, rule.replacement);
    }
    return result;
}

void QuorAppLogger::log(QuorLogLevel level, const QString& category, const QString& message) {
    const QuorAppVersion version = versionProvider_();
    const QuorLogEntry entry{
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
        level,
        category,
        redactSecrets(message),
        version.shortVersion,
        version.buildNumber,
    };
    mirrorToJournal(entry);
    const QByteArray line = encodeLine(entry);
    const std::lock_guard lock(mutex_);
    const QString failure = appendLocked(line);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "[QuorAppLogger:%s] write failed: %s\n", qPrintable(appName_),
                     qPrintable(failure));
    }
}

void QuorAppLogger::debug(const QString& message, const QString& category) {
    log(QuorLogLevel::debug, category, message);
}

void QuorAppLogger::info(const QString& message, const QString& category) {
    log(QuorLogLevel::info, category, message);
}

void QuorAppLogger::warn(const QString& message, const QString& category) {
    log(QuorLogLevel::warn, category, message);
}

void QuorAppLogger::error(const QString& message, const QString& category) {
    log(QuorLogLevel::error, category, message);
}

std::vector<QuorLogEntry> QuorAppLogger::recentEntries(int limit, QuorLogLevel minimumLevel) const {
    QByteArray contents;
    {
        const std::lock_guard lock(mutex_);
        QFile file(currentLogFile_);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        contents = file.readAll();
    }
    std::vector<QuorLogEntry> entries;
    const QList<QByteArray> lines = contents.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend() && std::ssize(entries) < limit; ++line) {
        const QJsonDocument document = QJsonDocument::fromJson(*line);
        if (!document.isObject()) {
            continue;
        }
        JsonResult<QuorLogEntry> entry = fromJson<QuorLogEntry>(document.object());
        if (entry && entry->level >= minimumLevel) {
            entries.push_back(std::move(entry).value());
        }
    }
    return entries;
}

QString QuorAppLogger::exportPlainText(int limit, QuorLogLevel minimumLevel) const {
    const std::vector<QuorLogEntry> entries = recentEntries(limit, minimumLevel);
    QStringList lines;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        lines.append(quorLogEntryPlainText(*entry));
    }
    return lines.join(u'\n');
}

void QuorAppLogger::clear() {
    const std::lock_guard lock(mutex_);
    QFile::remove(currentLogFile_);
    for (int number = 1; number <= maxRotatedFiles_; ++number) {
        QFile::remove(rotatedFile(number));
    }
}

void QuorAppLogger::revealInFinder() const {
    QDir().mkpath(logDirectory_);
    QDesktopServices::openUrl(QUrl::fromLocalFile(logDirectory_));
}

QString QuorAppLogger::rotatedFile(int number) const {
    return currentLogFile_ + u'.' + QString::number(number);
}

void QuorAppLogger::mirrorToJournal(const QuorLogEntry& entry) const {
    // Without a journal (containers, CI) the call fails at once and the mirror is simply skipped.
    sd_journal_send("MESSAGE=[%s] %s", entry.category.toUtf8().constData(),
                    entry.message.toUtf8().constData(), "PRIORITY=%i", journalPriority(entry.level),
                    "SYSLOG_IDENTIFIER=%s", journalIdentifier_.toUtf8().constData(), nullptr);
}

QString QuorAppLogger::appendLocked(const QByteArray& line) {
    if (!QDir().mkpath(logDirectory_)) {
        return QStringLiteral("cannot create the folder %1").arg(logDirectory_);
    }
    rotateIfNeededLocked();
    if (QFile::exists(currentLogFile_)) {
        QFile file(currentLogFile_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return file.errorString();
        }
        if (file.write(line) != line.size()) {
            return file.errorString();
        }
        return {};
    }
    QSaveFile file(currentLogFile_);
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit()) {
        return file.errorString();
    }
    return {};
}

void QuorAppLogger::rotateIfNeededLocked() {
    const QFileInfo live(currentLogFile_);
    if (!live.exists() || static_cast<quint64>(live.size()) < maxFileBytes_) {
        return;
    }
    QFile::remove(rotatedFile(maxRotatedFiles_));
    for (int number = maxRotatedFiles_ - 1; number >= 1; --number) {
        renameReplacing(rotatedFile(number), rotatedFile(number + 1));
    }
    renameReplacing(currentLogFile_, rotatedFile(1));
}

}  // namespace tavigo
