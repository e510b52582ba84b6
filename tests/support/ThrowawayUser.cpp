#include "ThrowawayUser.h"

#include <pwd.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace tavigo::testing {

namespace {

// Runs a program to its end; the text it wrote on standard error when it failed, else empty.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        const QString output = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return output.isEmpty() ? program + QStringLiteral(" failed") : output;
    }
    return {};
}

QString randomName() {
    return QStringLiteral("tvg%1").arg(QRandomGenerator::global()->generate() % 100000000u, 8, 10,
                                       QChar(u'0'));
}

}  // namespace

ThrowawayUser::ThrowawayUser(const QString& name) : name_(name.isEmpty() ? randomName() : name) {
    failure_ =
        runTool(QStringLiteral("/usr/sbin/useradd"),
                {QStringLiteral("--badname"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                 QStringLiteral("/usr/sbin/nologin"), QStringLiteral("--user-group"), name_});
    if (!failure_.isEmpty()) {
        name_.clear();
        return;
    }
    const passwd* entry = getpwnam(name_.toLatin1().constData());
    if (entry == nullptr || entry->pw_uid == 0) {
        failure_ = QStringLiteral("useradd made no usable account ") + name_;
        return;
    }
    uid_ = entry->pw_uid;
    gid_ = entry->pw_gid;
}

ThrowawayUser::~ThrowawayUser() {
    if (name_.isEmpty()) {
        return;
    }
    // userdel refuses while a process of the account still runs; the test's own ones are ending.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (runTool(QStringLiteral("/usr/sbin/userdel"), {name_}).isEmpty()) {
            return;
        }
        QThread::msleep(100);
    }
    qWarning("could not remove the test account %s", qPrintable(name_));
}

QStringList ThrowawayUser::commandAs(const QStringList& commandLine) const {
    return QStringList{QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=%1").arg(uid_),
                       QStringLiteral("--regid=%1").arg(gid_), QStringLiteral("--clear-groups"),
                       QStringLiteral("--")} +
           commandLine;
}

}  // namespace tavigo::testing
