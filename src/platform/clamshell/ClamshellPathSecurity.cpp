#include "platform/clamshell/ClamshellPathSecurity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace tavigo {

namespace {

bool isRootOnlyFolder(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<QByteArray> acceptedText(const QByteArray& text, qint64 maximumSize) {
    if (text.isEmpty() || text.size() > maximumSize || text.contains('\0')) {
        return std::nullopt;
    }
    return text;
}

std::optional<QByteArray> readResource(const QString& path, qint64 maximumSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return acceptedText(file.read(maximumSize + 1), maximumSize);
}

}  // namespace

QStringList folderChain(const QString& path) {
    if (!path.startsWith(u'/')) {
        return {};
    }
    QStringList chain{QStringLiteral("/")};
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString folder;
    for (qsizetype index = 0; index + 1 < parts.size(); ++index) {
        folder += u'/' + parts[index];
        chain << folder;
    }
    return chain;
}

bool isFolderChainRootOnly(const QString& path) {
    const QStringList chain = folderChain(path);
    return !chain.isEmpty() && std::all_of(chain.begin(), chain.end(), isRootOnlyFolder);
}

std::optional<QByteArray> readPlainTextFile(const QString& path, qint64 maximumSize) {
    if (path.startsWith(QStringLiteral(":/"))) {
        return readResource(path, maximumSize);
    }
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return std::nullopt;
    }
    return acceptedText(file.read(maximumSize + 1), maximumSize);
}

}  // namespace tavigo
