#include "core/store/KeptStateCopy.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace tavigo {

namespace {

QString systemErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The whole content of a regular file, or nothing when it is something else or cannot be read; such a
// file never counts as a copy of another.
std::optional<QByteArray> contentOf(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.isSymLink() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return content;
}

// The kept copies' paths, newest first: their names carry their UTC time.
QStringList keptCopies(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = keptCopyPrefix(info.fileName());
    QStringList paths;
    for (const QString& name :
         info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name | QDir::Reversed)) {
        if (name.startsWith(prefix)) {
            paths.append(info.dir().filePath(name));
        }
    }
    return paths;
}

bool isAlreadyKept(const QString& target) {
    const std::optional<QByteArray> content = contentOf(target);
    if (!content) {
        return false;
    }
    if (content->isEmpty()) {
        return true;
    }
    for (const QString& copy : keptCopies(target)) {
        if (contentOf(copy) == content) {
            return true;
        }
    }
    return false;
}

QString freeKeptPath(const QString& target, const QDateTime& now) {
    const QString base =
        keptCopyPrefix(target) + now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString path = base;
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        path = base + u'-' + QString::number(n);
    }
    return path;
}

}  // namespace

QString keptCopyPrefix(const QString& target) {
    return target + QStringLiteral(".unreadable-");
}

Result<std::optional<KeptStateCopy>, QString> keepUnreadableCopy(const QString& target, const QDateTime& now,
                                                                 const WakeStoreSystemCalls& calls) {
    struct stat status {};
    if (::lstat(QFile::encodeName(target).constData(), &status) != 0 || isAlreadyKept(target)) {
        return std::optional<KeptStateCopy>();
    }
    const QString kept = freeKeptPath(target, now);
    const QByteArray from = QFile::encodeName(target);
    const QByteArray to = QFile::encodeName(kept);
    // A second name keeps the old bytes reachable while the new file replaces the first. Where that
    // is refused (no free inode on tmpfs, a folder, a file system without hard links) the file is
    // moved aside instead, and put back should the save fail.
    if (calls.link(from.constData(), to.constData()) == 0) {
        return std::optional<KeptStateCopy>(KeptStateCopy{kept, false});
    }
    if (calls.rename(from.constData(), to.constData()) == 0) {
        return std::optional<KeptStateCopy>(KeptStateCopy{kept, true});
    }
    return fail(
        QStringLiteral("Could not keep the unreadable state file as %1: %2").arg(kept, systemErrorText()));
}

std::optional<QString> putBack(const KeptStateCopy& copy, const QString& target,
                               const WakeStoreSystemCalls& calls) {
    const QByteArray kept = QFile::encodeName(copy.path);
    const bool undone = copy.movedAside
                            ? calls.rename(kept.constData(), QFile::encodeName(target).constData()) == 0
                            : ::unlink(kept.constData()) == 0;
    if (undone) {
        return std::nullopt;
    }
    return QStringLiteral("the unreadable state file stays kept as %1 (%2)")
        .arg(copy.path, systemErrorText());
}

void removeRedundantKeptCopies(const QString& target) {
    QList<QByteArray> seen;
    for (const QString& copy : keptCopies(target)) {
        const std::optional<QByteArray> content = contentOf(copy);
        if (!content) {
            continue;
        }
        if (content->isEmpty() || seen.contains(*content)) {
            QFile::remove(copy);
        } else {
            seen.append(*content);
        }
    }
}

}  // namespace tavigo
