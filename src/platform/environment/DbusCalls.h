#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace tavigo::dbuscalls {

// Short synchronous calls for the environment readers. A sample needs its answer now, so each call
// waits at most a quarter of a second; a peer that is not on the bus answers at once through the bus
// daemon. Every failure, including no bus at all, is an absent value.

// A property or a method of an object on the bus.
struct MemberAddress {
    QString service;
    QString path;
    QString interface;
    QString name;
};

std::optional<QVariant> readProperty(const QDBusConnection& bus, const MemberAddress& address);
// The first return value of a method without arguments.
std::optional<QVariant> callMethod(const QDBusConnection& bus, const MemberAddress& method);

// Unwraps an "o" or "ao" property value.
QList<QDBusObjectPath> objectPaths(const QVariant& value);

}  // namespace tavigo::dbuscalls
