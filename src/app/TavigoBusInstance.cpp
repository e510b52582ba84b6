#include "app/TavigoBusInstance.h"

#include <QDBusConnectionInterface>

namespace tavigo {

std::unique_ptr<TavigoBusInstance> TavigoBusInstance::claim(QDBusConnection sessionBus) {
    QDBusConnectionInterface* daemon = sessionBus.isConnected() ? sessionBus.interface() : nullptr;
    if (daemon == nullptr) {
        return nullptr;
    }
    std::unique_ptr<TavigoBusInstance> instance(new TavigoBusInstance(sessionBus));
    // The object is in place before the name is, so whoever sees the name can call it at once.
    if (!sessionBus.registerObject(QLatin1StringView(objectPath), &instance->object_,
                                   QDBusConnection::ExportAdaptors)) {
        return nullptr;
    }
    instance->servesObject_ = true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        daemon->registerService(QLatin1StringView(serviceName), QDBusConnectionInterface::DontQueueService,
                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        return nullptr;
    }
    instance->ownsName_ = true;
    return instance;
}

TavigoBusInstance::TavigoBusInstance(QDBusConnection sessionBus)
    : bus_(std::move(sessionBus)),
      application_(new FreedesktopApplicationAdaptor(&object_)),
      control_(new TavigoControlAdaptor(&object_)) {}

TavigoBusInstance::~TavigoBusInstance() {
    if (ownsName_) {
        bus_.unregisterService(QLatin1StringView(serviceName));
    }
    if (servesObject_) {
        bus_.unregisterObject(QLatin1StringView(objectPath));
    }
}

}  // namespace tavigo
