#include "ClamshellInstallRig.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tavigo::testing {

std::optional<ProcessRun> runAsRootWithoutPrompt(const QStringList& commandLine) {
    EXPECT_EQ(commandLine.mid(0, 2),
              (QStringList{QStringLiteral("/usr/bin/pkexec"), QStringLiteral("--disable-internal-agent")}));
    return ChildProcess::run(commandLine.mid(2), ChildProcess::Capture::standardError);
}

struct stat statusOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ClamshellInstallRig::SetUp() {
    ASSERT_EQ(geteuid(), 0u) << "these tests need root";
    ASSERT_TRUE(root_.isValid());
    // Searchable by everyone, like the folders a real helper is installed in.
    ASSERT_EQ(chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
}

QString ClamshellInstallRig::writeFile(const QString& relative, const QByteArray& text, mode_t mode) const {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
    out.close();
    EXPECT_EQ(chmod(QFile::encodeName(file).constData(), mode), 0);
    return file;
}

QString ClamshellInstallRig::fakeHelper(const QByteArray& versionAnswer, mode_t mode) const {
    return writeFile(QStringLiteral("libexec/guard"), "#!/bin/sh\n" + versionAnswer + "\n", mode);
}

ClamshellAuthorizationInstaller ClamshellInstallRig::installer(
    const QString& helper, ClamshellAuthorizationInstaller::AdminCommandRunner runner,
    const QString& sudoers) const {
    return ClamshellAuthorizationInstaller(helper, path(QStringLiteral("run/tavigo-clamshell")),
                                           sudoers.isEmpty() ? path(QStringLiteral("sudoers.d")) : sudoers,
                                           std::move(runner));
}

QStringList ClamshellInstallRig::snapshot(const QString& folder) const {
    QStringList entries;
    QDirIterator all(folder.isEmpty() ? root_.path() : folder,
                     QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString entry = all.next();
        const struct stat status = statusOf(entry);
        entries << QStringLiteral("%1 %2 %3:%4 %5 %6")
                       .arg(entry)
                       .arg(status.st_mode, 0, 8)
                       .arg(status.st_uid)
                       .arg(status.st_gid)
                       .arg(S_ISDIR(status.st_mode) ? 0 : status.st_size)
                       .arg(QFileInfo(entry).symLinkTarget());
    }
    entries.sort();
    return entries;
}

}  // namespace tavigo::testing
