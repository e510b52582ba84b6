#include "app/TavigoActivation.h"

namespace tavigo {

namespace {

const QString kStartupIdKey = QStringLiteral("desktop-startup-id");
const QString kActivationTokenKey = QStringLiteral("activation-token");

}  // namespace

TavigoActivation TavigoActivation::fromPlatformData(const QVariantMap& platformData) {
    return {platformData.value(kStartupIdKey).toString(), platformData.value(kActivationTokenKey).toString()};
}

TavigoActivation TavigoActivation::fromEnvironment() {
    return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

QVariantMap TavigoActivation::platformData() const {
    QVariantMap data;
    if (!startupId.isEmpty()) {
        data.insert(kStartupIdKey, startupId);
    }
    if (!activationToken.isEmpty()) {
        data.insert(kActivationTokenKey, activationToken);
    }
    return data;
}

}  // namespace tavigo
