#include "platform/dbus/DbusPeer.h"

#include <QDBusConnectionInterface>

namespace tavigo {

bool isDbusPeerRunning(const QDBusConnection& bus, const QString& service) {
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    return daemon != nullptr && daemon->isServiceRegistered(service).value();
}

Result<QDBusMessage, QString> callDbusPeer(const QDBusConnection& bus, const QDBusMessage& call,
                                           int timeoutMs) {
    if (!bus.isConnected()) {
        return fail(QStringLiteral("no D-Bus connection"));
    }
    QDBusMessage reply = QDBusConnection(bus).call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return fail(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    }
    return reply;
}

}  // namespace tavigo
