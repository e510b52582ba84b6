#include "ClamshellGuardRig.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <thread>

namespace tavigo::testing {

namespace {

using Installer = ClamshellAuthorizationInstaller;

const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");

std::optional<ProcessRun> runAsRootWithoutPrompt(const QStringList& commandLine) {
    return ChildProcess::run(commandLine.mid(2), ChildProcess::Capture::standardError);
}

void copyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
}

QByteArray withSetting(QByteArray script, const char* name, const QString& value) {
    const QRegularExpression line(QStringLiteral("(?m)^%1=.*$").arg(QLatin1String(name)));
    QString text = QString::fromUtf8(script);
    text.replace(line, QLatin1String(name) + u'=' + Installer::shellSingleQuote(value));
    return text.toUtf8();
}

}  // namespace

void ClamshellGuardRig::SetUp() {
    ASSERT_EQ(geteuid(), 0u) << "these tests need root";
    ASSERT_TRUE(root_.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("run"))));
    copyTree(QStringLiteral(TAVIGO_TEST_FIXTURES "/clamshell/sysfs-laptop"), path(QStringLiteral("sys")));
    ASSERT_TRUE(bus_.isRunning()) << bus_.failure().toStdString();
    logind_.emplace(DbusMockService::fromTemplate(
        bus_.address(), true, QStringLiteral(TAVIGO_SOURCE_DIR "/tests/support/logind_with_callers.py"),
        QStringLiteral("org.freedesktop.login1")));
    ASSERT_TRUE(logind_->isReady()) << logind_->failure().toStdString();
    ASSERT_TRUE(logind_->runControlScript(
        kLogindPath,
        QStringLiteral("mock.AddProperty('org.freedesktop.login1.Manager', 'LidClosed', False)")))
        << logind_->failure().toStdString();
    installer_ = std::make_unique<Installer>(helperPath(), runtimeRoot(), path(QStringLiteral("sudoers.d")),
                                             runAsRootWithoutPrompt);
    service_ =
        std::make_unique<ClamshellGuardService>(*installer_, logind_->connection(), QStringLiteral("root"));
}

void ClamshellGuardRig::TearDown() {
    service_.reset();
    if (installer_ != nullptr) {
        (void)installer_->runPasswordlessHelper({QStringLiteral("restore")}, false);
    }
}

QString ClamshellGuardRig::configuredGuardScript() const {
    QFile shipped(QStringLiteral(TAVIGO_SOURCE_DIR "/resources/clamshell-guard.sh"));
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    text = withSetting(text, "runtime_root", runtimeRoot());
    text = withSetting(text, "sysfs_root", path(QStringLiteral("sys")));
    text = withSetting(text, "system_bus_address", bus_.address());
    const QString script = path(QStringLiteral("src/clamshell-guard.sh"));
    QDir().mkpath(path(QStringLiteral("src")));
    writeText(script, text);
    return script;
}

QString ClamshellGuardRig::fakeGuardScript(QByteArray body) const {
    body.replace("@RUNTIME@", runtimeRoot().toUtf8())
        .replace("@ROOT@", root_.path().toUtf8())
        .replace("@BUS@", bus_.address().toUtf8());
    const QString script = path(QStringLiteral("src/fake-guard.sh"));
    QDir().mkpath(path(QStringLiteral("src")));
    writeText(script, "#!/bin/sh\nif [ \"$1\" = version ]; then echo 2; exit 0; fi\n" + body + "\n");
    return script;
}

void ClamshellGuardRig::installHelper(const QString& script) const {
    ASSERT_TRUE(installer_->installPersistentAuthorization(script, QStringLiteral("root")).ok());
}

ProcessRun ClamshellGuardRig::runHelperAs(const ThrowawayUser& user, const QStringList& arguments) const {
    // A helper that wrongly accepts a "run" would guard until stopped: end it after 20 s (status 124).
    const auto run = ChildProcess::run(
        user.commandAs(QStringList{QStringLiteral("/usr/bin/timeout"), QStringLiteral("20"),
                                   QStringLiteral("/usr/bin/sudo"), QStringLiteral("-n"), helperPath()} +
                       arguments),
        ChildProcess::Capture::standardError);
    return run.value_or(ProcessRun{-1, QStringLiteral("could not start sudo")});
}

std::unique_ptr<ChildProcess> ClamshellGuardRig::spawnGuardAs(const ThrowawayUser& user, int parentPID,
                                                              const QString& sessionID) const {
    return ChildProcess::start(
        user.commandAs({QStringLiteral("/usr/bin/sudo"), QStringLiteral("-n"), helperPath(),
                        QStringLiteral("run"), QString::number(parentPID), sessionID}));
}

std::unique_ptr<ChildProcess> ClamshellGuardRig::processOf(const ThrowawayUser& user) {
    return ChildProcess::start(user.commandAs({QStringLiteral("/bin/sleep"), QStringLiteral("600")}));
}

void ClamshellGuardRig::openBusToAllUsers() const {
    const auto match = QRegularExpression(QStringLiteral("unix:path=([^,;]+)")).match(bus_.address());
    ASSERT_TRUE(match.hasMatch()) << bus_.address().toStdString();
    const QString folder = QFileInfo(match.captured(1)).path();
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
}

QStringList ClamshellGuardRig::sessionFolders() const {
    return QDir(runtimeRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

std::vector<ListedInhibitor> ClamshellGuardRig::inhibitors() const {
    const QDBusMessage reply = logind_->connection().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), kLogindPath,
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")));
    std::vector<ListedInhibitor> listed;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        ADD_FAILURE() << reply.errorMessage().toStdString();
        return listed;
    }
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        ListedInhibitor inhibitor;
        QString why;
        uint pid = 0;
        list.beginStructure();
        list >> inhibitor.what >> inhibitor.who >> why >> inhibitor.mode >> inhibitor.uid >> pid;
        list.endStructure();
        listed.push_back(inhibitor);
    }
    list.endArray();
    return listed;
}

int ClamshellGuardRig::guardInhibitorCount() const {
    const auto listed = inhibitors();
    return static_cast<int>(std::count_if(listed.begin(), listed.end(), [](const ListedInhibitor& inhibitor) {
        return inhibitor.who == ClamshellGuardService::guardInhibitorWho;
    }));
}

int ClamshellGuardRig::suspendCalls() const {
    QString output;
    EXPECT_TRUE(logind_->runControlScript(
        kLogindPath, QStringLiteral("print(len(mock.GetMethodCalls('Suspend')))"), &output))
        << logind_->failure().toStdString();
    return output.trimmed().toInt();
}

void ClamshellGuardRig::setAdapterOnline(bool online) const {
    writeText(path(QStringLiteral("sys/class/power_supply/AC/online")), online ? "1\n" : "0\n");
}

void ClamshellGuardRig::setLidClosed(bool closed) const {
    ASSERT_TRUE(logind_->runControlScript(
        kLogindPath,
        QStringLiteral("mock.UpdateProperties('org.freedesktop.login1.Manager', {'LidClosed': %1})")
            .arg(closed ? QStringLiteral("True") : QStringLiteral("False"))))
        << logind_->failure().toStdString();
}

QStringList ClamshellGuardRig::snapshot() const {
    QStringList entries;
    QDirIterator all(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QFileInfo entry(all.next());
        entries << entry.filePath() + u' ' + QString::number(entry.isDir() ? 0 : entry.size());
    }
    entries.sort();
    return entries;
}

QString ClamshellGuardRig::readTrimmed(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

bool ClamshellGuardRig::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

}  // namespace tavigo::testing
