#include "platform/environment/DbusCalls.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

#include "platform/dbus/DbusPeer.h"

namespace tavigo::dbuscalls {

namespace {

constexpr int kReplyTimeoutMs = 250;

std::optional<QVariant> firstReplyArgument(const QDBusConnection& bus, const QDBusMessage& message) {
    const Result<QDBusMessage, QString> reply = callDbusPeer(bus, message, kReplyTimeoutMs);
    if (!reply || reply->arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply->arguments().constFirst();
}

}  // namespace

std::optional<QVariant> readProperty(const QDBusConnection& bus, const MemberAddress& address) {
    QDBusMessage message = QDBusMessage::createMethodCall(address.service, address.path,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
    message << address.interface << address.name;
    const std::optional<QVariant> value = firstReplyArgument(bus, message);
    if (!value || !value->canConvert<QDBusVariant>()) {
        return std::nullopt;
    }
    return value->value<QDBusVariant>().variant();
}

std::optional<QVariant> callMethod(const QDBusConnection& bus, const MemberAddress& method) {
    return firstReplyArgument(
        bus, QDBusMessage::createMethodCall(method.service, method.path, method.interface, method.name));
}

QList<QDBusObjectPath> objectPaths(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusObjectPath>()) {
        return {value.value<QDBusObjectPath>()};
    }
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        return qdbus_cast<QList<QDBusObjectPath>>(value.value<QDBusArgument>());
    }
    return {};
}

}  // namespace tavigo::dbuscalls
