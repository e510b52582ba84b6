#include "PrivateDbusDaemon.h"

#include <QFile>

namespace tavigo::testing {

namespace {

QByteArray configuration(PrivateDbusDaemon::Kind kind, const QString& socketPath) {
    const QByteArray type = kind == PrivateDbusDaemon::Kind::system ? "system" : "session";
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>" + type + "</type>\n"
           "  <listen>unix:path=" + socketPath.toUtf8() + "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow user=\"*\"/>\n"
           "    <allow own=\"*\"/>\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow receive_sender=\"*\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

}  // namespace

PrivateDbusDaemon::PrivateDbusDaemon(Kind kind) : kind_(kind) {
    if (!folder_.isValid()) {
        failure_ = QStringLiteral("no temporary folder");
        return;
    }
    const QString configPath = folder_.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(configuration(kind, folder_.filePath(QStringLiteral("bus")))) < 0) {
        failure_ = QStringLiteral("cannot write %1").arg(configPath);
        return;
    }
    config.close();

    process_.setProgram(QStringLiteral("dbus-daemon"));
    process_.setArguments({QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();
    if (!process_.waitForStarted(5000)) {
        failure_ = QStringLiteral("dbus-daemon did not start: ") + process_.errorString();
        return;
    }
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(process_.readLine()).trimmed();
    if (address_.isEmpty()) {
        failure_ = QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(process_.readAllStandardError());
    }
}

PrivateDbusDaemon::~PrivateDbusDaemon() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

}  // namespace tavigo::testing
