#include "TestSudoersRule.h"

#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QUuid>

namespace tavigo::testing {

namespace {

const QString kSudoersFolder = QStringLiteral("/etc/sudoers.d/");

}  // namespace

TestSudoersRule::TestSudoersRule(const QByteArray& text) {
    const QString name = QStringLiteral("tavigo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    // sudo never reads names holding a ".", so the draft stays invisible until it is renamed.
    const QString draft = kSudoersFolder + u'.' + name;
    QFile file(draft);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text) != text.size()) {
        failure_ = QStringLiteral("cannot write ") + draft;
        QFile::remove(draft);
        return;
    }
    file.close();
    chmod(QFile::encodeName(draft).constData(), 0440);
    QProcess visudo;
    visudo.start(QStringLiteral("/usr/sbin/visudo"), {QStringLiteral("-cf"), draft});
    if (!visudo.waitForFinished(30000) || visudo.exitCode() != 0) {
        failure_ = QString::fromUtf8(visudo.readAllStandardError() + visudo.readAllStandardOutput());
        QFile::remove(draft);
        return;
    }
    if (!QFile::rename(draft, kSudoersFolder + name)) {
        failure_ = QStringLiteral("cannot move the rule into place");
        QFile::remove(draft);
        return;
    }
    path_ = kSudoersFolder + name;
}

TestSudoersRule::~TestSudoersRule() {
    if (!path_.isEmpty()) {
        QFile::remove(path_);
    }
}

}  // namespace tavigo::testing
