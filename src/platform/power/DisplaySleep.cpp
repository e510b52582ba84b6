#include "platform/power/DisplaySleep.h"

#include <QDBusMessage>
#include <QDBusVariant>

#include "platform/dbus/DbusPeer.h"
#include "platform/x11/X11Display.h"

namespace tavigo {

namespace {

bool callIfRunning(const QDBusConnection& bus, const QDBusMessage& call) {
    return isDbusPeerRunning(bus, call.service()) && callDbusPeer(bus, call).ok();
}

bool turnOffThroughX11(const QString& x11Display) {
    const std::optional<X11Display> display = X11Display::open(x11Display);
    return display && display->forceMonitorsOff();
}

bool turnOffThroughMutter(const QDBusConnection& sessionBus) {
    constexpr int kPowerSaveOff = 3;
    const QString service = QStringLiteral("org.gnome.Mutter.DisplayConfig");
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/gnome/Mutter/DisplayConfig"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    call << service << QStringLiteral("PowerSaveMode") << QVariant::fromValue(QDBusVariant(kPowerSaveOff));
    return callIfRunning(sessionBus, call);
}

bool turnOffThroughPowerDevil(const QDBusConnection& sessionBus) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/component/org_kde_powerdevil"),
        QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("invokeShortcut"));
    call << QStringLiteral("Turn Off Screen");
    return callIfRunning(sessionBus, call);
}

}  // namespace

bool sleepDisplaysNow(const QDBusConnection& sessionBus, const QString& x11Display) {
    return turnOffThroughX11(x11Display) || turnOffThroughMutter(sessionBus) ||
           turnOffThroughPowerDevil(sessionBus);
}

}  // namespace tavigo
