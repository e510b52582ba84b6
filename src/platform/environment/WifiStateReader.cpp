#include "platform/environment/WifiStateReader.h"

#include "platform/environment/DbusCalls.h"
#include "platform/environment/SystemFiles.h"

namespace tavigo {

namespace {

const QString kNetworkManager = QStringLiteral("org.freedesktop.NetworkManager");

dbuscalls::MemberAddress networkManagerProperty(const QString& path, const QString& interface,
                                                const QString& name) {
    return {kNetworkManager, path, kNetworkManager + interface, name};
}

std::optional<QVariant> objectProperty(const QDBusConnection& bus, const QDBusObjectPath& object,
                                       const QString& interface, const QString& name) {
    return dbuscalls::readProperty(bus, networkManagerProperty(object.path(), interface, name));
}

bool connectionUsesInterface(const QDBusConnection& bus, const QDBusObjectPath& connection,
                             const QString& interfaceName) {
    const std::optional<QVariant> devices =
        objectProperty(bus, connection, QStringLiteral(".Connection.Active"), QStringLiteral("Devices"));
    for (const QDBusObjectPath& device : dbuscalls::objectPaths(devices.value_or(QVariant()))) {
        if (objectProperty(bus, device, QStringLiteral(".Device"), QStringLiteral("Interface")) ==
            QVariant(interfaceName)) {
            return true;
        }
    }
    return false;
}

}  // namespace

WifiStateReader::WifiStateReader(QString sysfsRoot, QDBusConnection systemBus)
    : folder_(std::move(sysfsRoot) + QStringLiteral("/class/net")), systemBus_(std::move(systemBus)) {}

WifiState WifiStateReader::read() const {
    std::optional<QString> firstWireless;
    for (const QString& name : systemfiles::folderEntries(folder_)) {
        const QString interface = folder_ + u'/' + name;
        if (!systemfiles::exists(interface + QStringLiteral("/wireless")) &&
            !systemfiles::exists(interface + QStringLiteral("/phy80211"))) {
            continue;
        }
        if (systemfiles::readAttribute(interface + QStringLiteral("/operstate")) == "up") {
            return {true, networkManagerSsid(name), name};
        }
        if (!firstWireless) {
            firstWireless = name;
        }
    }
    return {false, std::nullopt, firstWireless};
}

std::optional<QString> WifiStateReader::networkManagerSsid(const QString& interfaceName) const {
    const std::optional<QVariant> active = dbuscalls::readProperty(
        systemBus_, networkManagerProperty(QStringLiteral("/org/freedesktop/NetworkManager"), QString(),
                                           QStringLiteral("ActiveConnections")));
    for (const QDBusObjectPath& connection : dbuscalls::objectPaths(active.value_or(QVariant()))) {
        const std::optional<QVariant> type = objectProperty(
            systemBus_, connection, QStringLiteral(".Connection.Active"), QStringLiteral("Type"));
        if (type != QVariant(QStringLiteral("802-11-wireless")) ||
            !connectionUsesInterface(systemBus_, connection, interfaceName)) {
            continue;
        }
        const std::optional<QVariant> accessPoint = objectProperty(
            systemBus_, connection, QStringLiteral(".Connection.Active"), QStringLiteral("SpecificObject"));
        const QList<QDBusObjectPath> points = dbuscalls::objectPaths(accessPoint.value_or(QVariant()));
        if (points.isEmpty()) {
            return std::nullopt;
        }
        const std::optional<QVariant> ssid = objectProperty(
            systemBus_, points.constFirst(), QStringLiteral(".AccessPoint"), QStringLiteral("Ssid"));
        if (!ssid || ssid->toByteArray().isEmpty()) {
            return std::nullopt;
        }
        return QString::fromUtf8(ssid->toByteArray());
    }
    return std::nullopt;
}

}  // namespace tavigo
