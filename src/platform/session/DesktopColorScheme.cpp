#include "platform/session/DesktopColorScheme.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace tavigo {

namespace {

constexpr int kTimeoutMs = 250;
constexpr uint kPrefersDark = 1;
constexpr uint kPrefersLight = 2;

}  // namespace

std::optional<bool> readPrefersDarkColorScheme(const QDBusConnection& sessionBus) {
    if (!sessionBus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = sessionBus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    // Read wraps the value in one more variant than the setting has.
    QVariant value = reply.arguments().constFirst();
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    if (value.userType() != QMetaType::UInt) {
        return std::nullopt;
    }
    switch (value.toUInt()) {
        case kPrefersDark:
            return true;
        case kPrefersLight:
            return false;
        default:
            return std::nullopt;
    }
}

}  // namespace tavigo
