#include "XvfbDisplay.h"

#include <QProcessEnvironment>

namespace tavigo::testing {

XvfbDisplay::XvfbDisplay(const QStringList& extraArguments) {
    // -displayfd makes the server choose a free display and print its number once it accepts clients;
    // -noreset keeps its state (pointer position, settings) when the last client disconnects, so that
    // one `run` can set up what the next one checks.
    process_.start(
        QStringLiteral("Xvfb"),
        QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")} +
            extraArguments);
    if (!process_.waitForStarted(5000)) {
        failure_ = QStringLiteral("Xvfb did not start: ") + process_.errorString();
        return;
    }
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    const QString number = QString::fromUtf8(process_.readLine()).trimmed();
    if (number.isEmpty()) {
        failure_ = QStringLiteral("Xvfb printed no display number: ") +
                   QString::fromUtf8(process_.readAllStandardError());
        return;
    }
    name_ = u':' + number;
}

XvfbDisplay::~XvfbDisplay() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

QString XvfbDisplay::run(const QString& program, const QStringList& arguments) const {
    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    command.setProcessEnvironment(environment);
    command.start(program, arguments);
    command.waitForFinished(10000);
    return QString::fromUtf8(command.readAllStandardOutput());
}

}  // namespace tavigo::testing
