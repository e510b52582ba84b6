#include "app/TavigoInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <utility>

namespace tavigo {

Result<TavigoInstanceLock, TavigoInstanceLock::Failure> TavigoInstanceLock::acquire(
    const QString& runtimeDirectory) {
    if (runtimeDirectory.isEmpty()) {
        return fail(Failure::unavailable);
    }
    const QByteArray path = QFile::encodeName(QDir(runtimeDirectory).filePath(QLatin1StringView(fileName)));
    // Never follow a link someone else planted; the file is only ever locked, never written.
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return fail(Failure::unavailable);
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        return fail(error == EWOULDBLOCK ? Failure::heldElsewhere : Failure::unavailable);
    }
    return TavigoInstanceLock(descriptor);
}

QString TavigoInstanceLock::defaultRuntimeDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return fromEnvironment.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                     : fromEnvironment;
}

TavigoInstanceLock::TavigoInstanceLock(TavigoInstanceLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

TavigoInstanceLock& TavigoInstanceLock::operator=(TavigoInstanceLock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

TavigoInstanceLock::~TavigoInstanceLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace tavigo
