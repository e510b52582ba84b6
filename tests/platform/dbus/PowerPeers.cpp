#include "PowerPeers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUuid>

namespace tavigo::testing {

namespace {

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QString uniqueName(const char* prefix) {
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace

PowerPeers::PowerPeers() : systemName_(uniqueName("system-")), sessionName_(uniqueName("session-")) {
    if (system_.isRunning()) {
        logind_.emplace(DbusMockService::fromTemplate(system_.address(), true, QStringLiteral("logind"),
                                                      QStringLiteral("org.freedesktop.login1")));
    }
}

PowerPeers::~PowerPeers() {
    QDBusConnection::disconnectFromBus(systemName_);
    QDBusConnection::disconnectFromBus(sessionName_);
}

QString PowerPeers::failure() const {
    if (!system_.isRunning()) {
        return system_.failure();
    }
    if (!session_.isRunning()) {
        return session_.failure();
    }
    if (!logind_->isReady()) {
        return logind_->failure();
    }
    return failure_;
}

QDBusConnection PowerPeers::systemBus() const {
    return QDBusConnection::connectToBus(system_.address(), systemName_);
}

QDBusConnection PowerPeers::sessionBus() const {
    return QDBusConnection::connectToBus(session_.address(), sessionName_);
}

bool PowerPeers::addPortal() {
    portal_.emplace(DbusMockService::bare(session_.address(), false,
                                          QStringLiteral("org.freedesktop.portal.Desktop"), kPortalPath,
                                          QStringLiteral("org.freedesktop.portal.Inhibit")));
    return portal_->isReady() &&
           portal_->runControlScript(
               kPortalPath,
               "mock.AddMethod('', 'Inhibit', 'sua{sv}', 'o',"
               " 'ret = dbus.ObjectPath(\"/org/freedesktop/portal/desktop/request/t%d\" % args[1])')\n"
               "for flags in (4, 8):\n"
               "    mock.AddObject('/org/freedesktop/portal/desktop/request/t%d' % flags,"
               " 'org.freedesktop.portal.Request', {}, [('Close', '', '', '')])\n");
}

bool PowerPeers::addScreenSaver() {
    screenSaver_.emplace(
        DbusMockService::bare(session_.address(), false, QStringLiteral("org.freedesktop.ScreenSaver"),
                              kScreenSaverPath, QStringLiteral("org.freedesktop.ScreenSaver")));
    return screenSaver_->isReady() &&
           screenSaver_->runControlScript(
               kScreenSaverPath,
               "mock.AddMethods('', [('Inhibit', 'ss', 'u', 'ret = 7'),"
               " ('UnInhibit', 'u', '', ''), ('SimulateUserActivity', '', '', '')])\n");
}

QStringList PowerPeers::logindInhibitors() const {
    QString output;
    if (!logind_->runControlScript(
            QStringLiteral("/org/freedesktop/login1"),
            "manager = dbus.Interface(bus.get_object('org.freedesktop.login1', '/org/freedesktop/login1'),"
            " 'org.freedesktop.login1.Manager')\n"
            "for entry in manager.ListInhibitors():\n"
            "    print('|'.join(str(field) for field in entry[:4]))\n",
            &output)) {
        failure_ = logind_->failure();
        return {QStringLiteral("ListInhibitors failed")};
    }
    QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

QStringList PowerPeers::waitForLogindInhibitors(const QStringList& expected) const {
    QElapsedTimer waited;
    waited.start();
    QStringList current = logindInhibitors();
    while (current != expected && waited.elapsed() < 5000) {
        QThread::msleep(50);
        current = logindInhibitors();
    }
    return current;
}

QStringList PowerPeers::callsOf(const QString& service, const QString& path, const QString& method) const {
    const std::optional<DbusMockService>& standIn =
        portal_ && portal_->busName() == service ? portal_ : screenSaver_;
    QString output;
    if (!standIn || standIn->busName() != service) {
        return {QStringLiteral("no stand-in for ") + service};
    }
    standIn->runControlScript(
        path,
        QStringLiteral("for _, arguments in mock.GetMethodCalls('%1'):\n"
                       "    print('>' + '|'.join(str(argument) for argument in arguments))\n")
            .arg(method),
        &output);
    // Each line starts with ">", so that a call without arguments is still a line.
    QStringList calls;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        calls << line.mid(1);
    }
    return calls;
}

}  // namespace tavigo::testing
