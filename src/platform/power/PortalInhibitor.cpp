#include "platform/power/PortalInhibitor.h"

#include <QDBusObjectPath>
#include <QVariantMap>

#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");

}  // namespace

PortalInhibitor::PortalInhibitor(QDBusConnection sessionBus, uint flags)
    : sessionBus_(std::move(sessionBus)), flags_(flags) {}

QString PortalInhibitor::peerName() const {
    return kPortalService;
}

bool PortalInhibitor::isAvailable() const {
    return isDbusPeerRunning(sessionBus_, kPortalService);
}

Result<DesktopInhibition, QString> PortalInhibitor::inhibit(const QString& /*who*/,
                                                            const QString& why) const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    call << QString() << flags_ << QVariantMap{{QStringLiteral("reason"), why}};
    Result<QDBusMessage, QString> reply = callDbusPeer(sessionBus_, call);
    if (!reply) {
        return fail(reply.error());
    }
    const QList<QVariant> arguments = reply->arguments();
    const QString request =
        arguments.isEmpty() ? QString() : arguments.first().value<QDBusObjectPath>().path();
    if (request.isEmpty()) {
        return fail(QStringLiteral("the portal returned no request"));
    }
    // The inhibition lasts as long as its request object; closing the request ends it.
    return DesktopInhibition(sessionBus_,
                             QDBusMessage::createMethodCall(kPortalService, request,
                                                            QStringLiteral("org.freedesktop.portal.Request"),
                                                            QStringLiteral("Close")));
}

}  // namespace tavigo
