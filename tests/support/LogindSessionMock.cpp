#include "LogindSessionMock.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace tavigo::testing {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");

}  // namespace

LogindSessionMock::LogindSessionMock(const QString& systemBusAddress)
    : logind_(DbusMockService::fromTemplate(systemBusAddress, true, QStringLiteral("logind"), kLogind)) {
    ready_ = logind_.isReady() && logind_.runControlScript(QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("mock.AddSeat('seat0')\n"
                                                                          "mock.AddUser(1000, 'me', True)\n"
                                                                          "mock.AddSession('c1', 'seat0', "
                                                                          "1000, 'me', True)\n"));
}

void LogindSessionMock::setLockedHint(bool locked) const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogind, QStringLiteral("/org/freedesktop/login1/session/c1"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("SetLockedHint"));
    call << locked;
    logind_.connection().call(call);
}

QStringList LogindSessionMock::blocksHeldBy(const QString& who) const {
    const QDBusMessage reply = logind_.connection().call(QDBusMessage::createMethodCall(
        kLogind, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("ListInhibitors")));
    QStringList whats;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return whats;
    }
    // a(ssssuu): what, who, why, mode, uid, pid.
    const auto inhibitors = reply.arguments().constFirst().value<QDBusArgument>();
    inhibitors.beginArray();
    while (!inhibitors.atEnd()) {
        QString what, holder, why, mode;
        uint uid{}, pid{};
        inhibitors.beginStructure();
        inhibitors >> what >> holder >> why >> mode >> uid >> pid;
        inhibitors.endStructure();
        if (holder == who && mode == QLatin1String("block")) {
            whats << what;
        }
    }
    inhibitors.endArray();
    whats.sort();
    return whats;
}

}  // namespace tavigo::testing
