#include "DbusMockService.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>
#include <QUuid>

namespace tavigo::testing {

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QProcessEnvironment environmentFor(const QString& busAddress, bool systemBus) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(systemBus ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS") : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       busAddress);
    return environment;
}

}  // namespace

DbusMockService DbusMockService::fromTemplate(const QString& busAddress, bool systemBus, const QString& templateName,
                                              const QString& busName, const QString& parameters) {
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          systemBus ? QStringLiteral("--system") : QStringLiteral("--session"),
                          QStringLiteral("--template"), templateName};
    if (!parameters.isEmpty()) {
        arguments << QStringLiteral("--parameters") << parameters;
    }
    return DbusMockService(busAddress, systemBus, busName, arguments);
}

DbusMockService DbusMockService::bare(const QString& busAddress, bool systemBus, const QString& busName,
                                      const QString& objectPath, const QString& interfaceName) {
    return DbusMockService(busAddress, systemBus, busName,
                           {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                            systemBus ? QStringLiteral("--system") : QStringLiteral("--session"), busName, objectPath,
                            interfaceName});
}

DbusMockService::DbusMockService(QString busAddress, bool systemBus, QString busName, QStringList arguments)
    : busAddress_(std::move(busAddress)),
      systemBus_(systemBus),
      busName_(std::move(busName)),
      connectionName_(QStringLiteral("dbusmock-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      process_(new QProcess) {
    process_->setProcessEnvironment(environmentFor(busAddress_, systemBus_));
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->start(kPython, arguments);
    if (!process_->waitForStarted(5000)) {
        failure_ = QStringLiteral("python-dbusmock did not start: ") + process_->errorString();
        return;
    }
    QDBusConnection bus = connection();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000 && process_->state() == QProcess::Running) {
        if (bus.isConnected() && bus.interface()->isServiceRegistered(busName_)) {
            ready_ = true;
            return;
        }
        QThread::msleep(25);
    }
    failure_ = QStringLiteral("python-dbusmock never owned %1").arg(busName_);
}

DbusMockService::DbusMockService(DbusMockService&& other) noexcept
    : busAddress_(std::move(other.busAddress_)),
      systemBus_(other.systemBus_),
      busName_(std::move(other.busName_)),
      connectionName_(std::move(other.connectionName_)),
      process_(std::exchange(other.process_, nullptr)),
      ready_(other.ready_),
      failure_(std::move(other.failure_)) {}

DbusMockService::~DbusMockService() {
    if (process_ == nullptr) {
        return;
    }
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(3000);
        }
    }
    delete process_;
    QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusConnection DbusMockService::connection() const {
    return QDBusConnection::connectToBus(busAddress_, connectionName_);
}

bool DbusMockService::runControlScript(const QString& objectPath, const QString& script, QString* output) const {
    const QString prelude = QStringLiteral(
                                "import dbus\n"
                                "bus = dbus.bus.BusConnection(%1)\n"
                                "mock = dbus.Interface(bus.get_object(%2, %3), 'org.freedesktop.DBus.Mock')\n")
                                .arg(QStringLiteral("'") + busAddress_ + u'\'', u'\'' + busName_ + u'\'',
                                     u'\'' + objectPath + u'\'');
    QProcess python;
    python.setProcessEnvironment(environmentFor(busAddress_, systemBus_));
    python.start(kPython, {QStringLiteral("-c"), prelude + script});
    if (!python.waitForFinished(15000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        failure_ = QString::fromUtf8(python.readAllStandardError());
        return false;
    }
    if (output != nullptr) {
        *output = QString::fromUtf8(python.readAllStandardOutput());
    }
    return true;
}

}  // namespace tavigo::testing
