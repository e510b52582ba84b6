#include "app/FreedesktopApplicationAdaptor.h"

namespace tavigo {

FreedesktopApplicationAdaptor::FreedesktopApplicationAdaptor(QObject* object)
    : QDBusAbstractAdaptor(object) {}

void FreedesktopApplicationAdaptor::Activate(const QVariantMap& platformData) {
    if (handlers_.activate) {
        handlers_.activate(TavigoActivation::fromPlatformData(platformData));
    }
}

void FreedesktopApplicationAdaptor::Open(const QStringList& uris, const QVariantMap& platformData) {
    if (handlers_.open) {
        handlers_.open(uris, TavigoActivation::fromPlatformData(platformData));
    }
}

void FreedesktopApplicationAdaptor::ActivateAction(const QString& actionName, const QVariantList& parameter,
                                                   const QVariantMap& platformData) {
    if (handlers_.activateAction) {
        handlers_.activateAction(actionName, parameter, TavigoActivation::fromPlatformData(platformData));
    }
}

}  // namespace tavigo
