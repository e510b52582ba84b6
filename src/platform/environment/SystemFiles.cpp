#include "platform/environment/SystemFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tavigo::systemfiles {

std::optional<QByteArray> readFile(const QString& path, qsizetype limit) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QByteArray content;
    char buffer[4096];
    ssize_t count = 0;
    while (content.size() < limit && (count = ::read(fd, buffer, sizeof buffer)) > 0) {
        content.append(buffer, std::min<qsizetype>(count, limit - content.size()));
    }
    ::close(fd);
    if (count < 0) {
        return std::nullopt;
    }
    return content;
}

std::optional<QByteArray> readAttribute(const QString& path) {
    std::optional<QByteArray> content = readFile(path, 4096);
    if (!content) {
        return std::nullopt;
    }
    return content->trimmed();
}

std::optional<qint64> readInteger(const QString& path) {
    const std::optional<QByteArray> text = readAttribute(path);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QStringList folderEntries(const QString& folder) {
    QStringList names;
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (directory == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(directory)) {
        const char* name = entry->d_name;
        if (qstrcmp(name, ".") != 0 && qstrcmp(name, "..") != 0) {
            names.append(QFile::decodeName(name));
        }
    }
    ::closedir(directory);
    names.sort();
    return names;
}

bool exists(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

}  // namespace tavigo::systemfiles
