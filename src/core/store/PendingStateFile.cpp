#include "core/store/PendingStateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

namespace tavigo {

namespace {

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isBefore(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

PendingStateFile::PendingStateFile(QString target, QString path, const WakeStoreSystemCalls& calls)
    : target_(std::move(target)), path_(std::move(path)), calls_(&calls) {}

PendingStateFile::PendingStateFile(PendingStateFile&& other) noexcept
    : target_(std::move(other.target_)),
      path_(std::move(other.path_)),
      calls_(other.calls_),
      createdAt_(other.createdAt_),
      pending_(std::exchange(other.pending_, false)) {}

PendingStateFile::~PendingStateFile() {
    if (pending_) {
        ::unlink(QFile::encodeName(path_).constData());
    }
}

Result<PendingStateFile, QString> PendingStateFile::write(const QString& target, const QByteArray& text,
                                                          const WakeStoreSystemCalls& calls) {
    QByteArray pathTemplate = QFile::encodeName(target) + ".XXXXXX";
    const int fd = calls.createUniqueFile(pathTemplate.data());
    if (fd < 0) {
        return fail(
            QStringLiteral("Could not create a new file beside %1: %2").arg(target, systemErrorText(errno)));
    }
    PendingStateFile file(target, QFile::decodeName(pathTemplate), calls);
    std::optional<QString> error = file.fill(fd, text);
    if (::close(fd) != 0 && !error) {
        error = QStringLiteral("Could not close the new file for %1: %2").arg(target, systemErrorText(errno));
    }
    if (error) {
        return fail(*error);
    }
    return file;
}

std::optional<QString> PendingStateFile::fill(int fd, const QByteArray& text) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return QStringLiteral("Could not read the new file for %1: %2").arg(target_, systemErrorText(errno));
    }
    createdAt_ = status.st_mtim;
    // Every byte is checked here and flushed below: a disk that runs full reports it on one of these
    // calls, while the old file is still untouched.
    for (qsizetype written = 0; written < text.size();) {
        const ssize_t n =
            calls_->write(fd, text.constData() + written, static_cast<size_t>(text.size() - written));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const QString reason =
                n < 0 ? systemErrorText(errno) : QStringLiteral("the disk took no more bytes");
            return QStringLiteral("Could not write %1 (%2 of %3 bytes written): %4")
                .arg(target_)
                .arg(written)
                .arg(text.size())
                .arg(reason);
        }
        written += n;
    }
    if (calls_->syncFileData(fd) != 0) {
        return QStringLiteral("Could not flush %1 to the disk: %2").arg(target_, systemErrorText(errno));
    }
    return std::nullopt;
}

std::optional<QString> PendingStateFile::commit() {
    if (calls_->rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0) {
        return QStringLiteral("Could not replace %1: %2").arg(target_, systemErrorText(errno));
    }
    pending_ = false;
    return std::nullopt;
}

void removeStaleTemporaryFiles(const QString& target, const timespec& before) {
    const QFileInfo info(target);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + "\\.[A-Za-z0-9]{6}"));
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch()) {
            continue;
        }
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && isBefore(status.st_mtim, before)) {
            ::unlink(path.constData());
        }
    }
}

}  // namespace tavigo
