#include "platform/power/LogindInhibitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <utility>

#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");

}  // namespace

bool LogindInhibitor::isAvailable(const QDBusConnection& systemBus) {
    return isDbusPeerRunning(systemBus, kLogindService);
}

Result<LogindInhibitor, QString> LogindInhibitor::take(const QDBusConnection& systemBus,
                                                       const LogindInhibitRequest& request) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogindService, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << request.what << request.who << request.why << request.mode;
    Result<QDBusMessage, QString> reply = callDbusPeer(systemBus, call);
    if (!reply) {
        return fail(reply.error());
    }
    const QList<QVariant> arguments = reply->arguments();
    const auto descriptor =
        arguments.isEmpty() ? QDBusUnixFileDescriptor() : arguments.first().value<QDBusUnixFileDescriptor>();
    if (!descriptor.isValid()) {
        return fail(QStringLiteral("logind returned no file descriptor"));
    }
    // The message's copy closes with the message; keep one of our own that no child process inherits,
    // or a child would hold the lock after we release it.
    const int owned = ::fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 3);
    if (owned < 0) {
        return fail(QStringLiteral("cannot keep the inhibitor's file descriptor"));
    }
    return LogindInhibitor(owned);
}

LogindInhibitor::LogindInhibitor(LogindInhibitor&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

LogindInhibitor& LogindInhibitor::operator=(LogindInhibitor&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

LogindInhibitor::~LogindInhibitor() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace tavigo
