#include "platform/session/LoginSessionPath.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

constexpr int kLookupTimeoutMs = 1000;

}  // namespace

std::optional<QString> findLoginSessionPath(const QDBusConnection& systemBus, const QString& sessionId,
                                            quint32 pid) {
    const bool byId = !sessionId.isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"),
        byId ? QStringLiteral("GetSession") : QStringLiteral("GetSessionByPID"));
    if (byId) {
        call << sessionId;
    } else {
        call << pid;
    }
    const Result<QDBusMessage, QString> reply = callDbusPeer(systemBus, call, kLookupTimeoutMs);
    if (!reply || reply->arguments().isEmpty()) {
        return std::nullopt;
    }
    const QString path = reply->arguments().constFirst().value<QDBusObjectPath>().path();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace tavigo
