#include "app/TavigoInstanceHandover.h"

#include "app/TavigoBusInstance.h"
#include "platform/dbus/DbusPeer.h"

namespace tavigo {

Result<QDBusMessage, QString> handOverToRunningInstance(const QDBusConnection& sessionBus,
                                                        const QStringList& urls,
                                                        const TavigoActivation& activation) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1StringView(TavigoBusInstance::serviceName), QLatin1StringView(TavigoBusInstance::objectPath),
        QStringLiteral("org.freedesktop.Application"),
        urls.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!urls.isEmpty()) {
        call << urls;
    }
    call << activation.platformData();
    return callDbusPeer(sessionBus, call);
}

}  // namespace tavigo
