#include "platform/power/CookieInhibitor.h"

#include "platform/dbus/DbusPeer.h"

namespace tavigo {

namespace {

QVariantList applicationAndReason(const QString& who, const QString& why) {
    return {who, why};
}

CookieInhibitorPeer screenSaverAt(const QString& service, const QString& path) {
    return {service, path, service, QStringLiteral("UnInhibit"), applicationAndReason};
}

}  // namespace

CookieInhibitorPeer CookieInhibitorPeer::freedesktopScreenSaver() {
    return screenSaverAt(QStringLiteral("org.freedesktop.ScreenSaver"),
                         QStringLiteral("/org/freedesktop/ScreenSaver"));
}

CookieInhibitorPeer CookieInhibitorPeer::xfceScreenSaver() {
    return screenSaverAt(QStringLiteral("org.xfce.ScreenSaver"), QStringLiteral("/org/xfce/ScreenSaver"));
}

CookieInhibitorPeer CookieInhibitorPeer::mateScreenSaver() {
    return screenSaverAt(QStringLiteral("org.mate.ScreenSaver"), QStringLiteral("/org/mate/ScreenSaver"));
}

CookieInhibitorPeer CookieInhibitorPeer::freedesktopPowerManagement() {
    return {QStringLiteral("org.freedesktop.PowerManagement"),
            QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
            QStringLiteral("org.freedesktop.PowerManagement.Inhibit"), QStringLiteral("UnInhibit"),
            applicationAndReason};
}

CookieInhibitorPeer CookieInhibitorPeer::gnomeSessionSuspend() {
    constexpr uint kNoToplevelWindow = 0;
    constexpr uint kInhibitSuspend = 4;
    return {QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
            QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Uninhibit"),
            [](const QString& who, const QString& why) {
                return QVariantList{who, kNoToplevelWindow, why, kInhibitSuspend};
            }};
}

CookieInhibitor::CookieInhibitor(QDBusConnection sessionBus, CookieInhibitorPeer peer)
    : sessionBus_(std::move(sessionBus)), peer_(std::move(peer)) {}

QString CookieInhibitor::peerName() const {
    return peer_.service;
}

bool CookieInhibitor::isAvailable() const {
    return isDbusPeerRunning(sessionBus_, peer_.service);
}

Result<DesktopInhibition, QString> CookieInhibitor::inhibit(const QString& who, const QString& why) const {
    QDBusMessage call =
        QDBusMessage::createMethodCall(peer_.service, peer_.path, peer_.interface, QStringLiteral("Inhibit"));
    call.setArguments(peer_.inhibitArguments(who, why));
    Result<QDBusMessage, QString> reply = callDbusPeer(sessionBus_, call);
    if (!reply) {
        return fail(reply.error());
    }
    const QList<QVariant> arguments = reply->arguments();
    if (arguments.isEmpty() || !arguments.first().canConvert<uint>()) {
        return fail(QStringLiteral("no cookie in the reply"));
    }
    QDBusMessage release =
        QDBusMessage::createMethodCall(peer_.service, peer_.path, peer_.interface, peer_.uninhibitMethod);
    release << arguments.first().toUInt();
    return DesktopInhibition(sessionBus_, release);
}

}  // namespace tavigo
