#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include "ClamshellInstallRig.h"
#include "TestSudoersRule.h"
#include "ThrowawayUser.h"
#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

namespace tavigo {
namespace {

using testing::TestSudoersRule;
using testing::ThrowawayUser;

using Installer = ClamshellAuthorizationInstaller;
using ClamshellAuthorizationInstallerRootTest = testing::ClamshellInstallRig;
using testing::contentsOf;
using testing::statusOf;
constexpr uid_t kNobody = 65534;

TEST_F(ClamshellAuthorizationInstallerRootTest, JudgesHelperFilesByTheirRealOwnerAndMode) {
    const QString secure = writeFile(QStringLiteral("secure"), "#!/bin/sh\n", 0755);
    EXPECT_TRUE(Installer::isHelperFileSecure(secure));
    EXPECT_TRUE(Installer::isHelperFileSecure(writeFile(QStringLiteral("owner-only"), "", 0700)));

    EXPECT_FALSE(Installer::isHelperFileSecure(writeFile(QStringLiteral("group-writable"), "", 0775)));
    EXPECT_FALSE(Installer::isHelperFileSecure(writeFile(QStringLiteral("other-writable"), "", 0757)));
    EXPECT_FALSE(Installer::isHelperFileSecure(writeFile(QStringLiteral("not-executable"), "", 0644)));

    const QString userOwned = writeFile(QStringLiteral("user-owned"), "", 0755);
    ASSERT_EQ(chown(QFile::encodeName(userOwned).constData(), kNobody, 0), 0);
    EXPECT_FALSE(Installer::isHelperFileSecure(userOwned));
    const QString userGroup = writeFile(QStringLiteral("user-group"), "", 0755);
    ASSERT_EQ(chown(QFile::encodeName(userGroup).constData(), 0, kNobody), 0);
    EXPECT_FALSE(Installer::isHelperFileSecure(userGroup));

    const QString link = path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(secure, link));
    EXPECT_FALSE(Installer::isHelperFileSecure(link));
    EXPECT_FALSE(Installer::isHelperFileSecure(root_.path()));
    EXPECT_FALSE(Installer::isHelperFileSecure(path(QStringLiteral("missing"))));
}

// A sound helper file is still not secure when anyone but root could rename it or a folder above it.
TEST_F(ClamshellAuthorizationInstallerRootTest, JudgesHelperFilesByEveryFolderAboveThem) {
    struct Case {
        const char* folder;
        mode_t mode;
        uid_t owner;
    };
    const std::vector<Case> cases{
        {"world-writable", 0777, 0},   {"sticky", 01777, 0},   {"group-writable", 0775, 0},
        {"user-owned", 0755, kNobody}, {"root-only", 0755, 0},
    };
    for (const auto& [folder, mode, owner] : cases) {
        const QString helper =
            writeFile(QString::fromLatin1(folder) + QStringLiteral("/inner/guard"), "", 0755);
        const QString outer = path(QString::fromLatin1(folder));
        ASSERT_EQ(chmod(QFile::encodeName(outer).constData(), mode), 0);
        ASSERT_EQ(chown(QFile::encodeName(outer).constData(), owner, 0), 0);
        EXPECT_EQ(Installer::isHelperFileSecure(helper), QByteArray(folder) == "root-only") << folder;
    }
    ASSERT_TRUE(QFile::link(path(QStringLiteral("root-only")), path(QStringLiteral("linked"))));
    EXPECT_FALSE(Installer::isHelperFileSecure(path(QStringLiteral("linked/inner/guard"))))
        << "a link on the way could be re-pointed by whoever owns its folder";

    // Refused before sudo is started: the helper never runs.
    const QString marker = path(QStringLiteral("ran"));
    const QString helper = writeFile(QStringLiteral("world-writable/inner/guard"),
                                     "#!/bin/sh\ntouch '" + marker.toUtf8() + "'; echo 2\n", 0755);
    EXPECT_EQ(installer(helper).authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
    EXPECT_FALSE(installer(helper).runPasswordlessHelper({QStringLiteral("version")}, true).has_value());
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(ClamshellAuthorizationInstallerRootTest, ReadsTheHelperVersionThroughSudo) {
    struct Case {
        QByteArray script;
        ClamshellAuthorizationStatus expected;
    };
    const std::vector<Case> cases{
        {"echo 2", ClamshellAuthorizationStatus::authorized(2)},
        {"printf ' +3 \\n'", ClamshellAuthorizationStatus::authorized(3)},
        {"echo 1", ClamshellAuthorizationStatus::needsUpgrade(1, 2)},
        {"echo v2", ClamshellAuthorizationStatus::notAuthorized()},
        {"echo", ClamshellAuthorizationStatus::notAuthorized()},
        {"echo 2; exit 1", ClamshellAuthorizationStatus::notAuthorized()},
    };
    for (const auto& [script, expected] : cases) {
        EXPECT_EQ(installer(fakeHelper(script)).authorizationStatus(), expected) << script.toStdString();
    }
    // Insecure helpers are never run at all.
    const QString marker = path(QStringLiteral("ran"));
    const QString groupWritable = fakeHelper("touch '" + marker.toUtf8() + "'; echo 2", 0775);
    EXPECT_EQ(installer(groupWritable).authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(ClamshellAuthorizationInstallerRootTest, InstallsAndRevokesForRealKeepingSharedFilesForOtherUsers) {
    const ThrowawayUser first;
    const ThrowawayUser second;
    ASSERT_TRUE(first.isValid()) << first.failure().toStdString();
    ASSERT_TRUE(second.isValid()) << second.failure().toStdString();
    const QString helper =
        path(QStringLiteral("usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard"));
    const Installer installer = this->installer(helper);
    const QString legacy =
        writeFile(QStringLiteral("sudoers.d/tavigo-clamshell"), "# earlier layout\n", 0440);
    ASSERT_TRUE(QDir().mkpath(installer.runtimeRoot()));

    const QString builtIn = Installer::builtInGuardScriptPath;
    ASSERT_TRUE(installer.installPersistentAuthorization(builtIn, first.name()).ok());
    ASSERT_TRUE(installer.installPersistentAuthorization(builtIn, second.name()).ok());

    EXPECT_EQ(contentsOf(helper),
              contentsOf(QStringLiteral(TAVIGO_SOURCE_DIR "/resources/clamshell-guard.sh")));
    const struct stat helperStatus = statusOf(helper);
    EXPECT_EQ(helperStatus.st_mode & 07777, 0755u);
    EXPECT_EQ(helperStatus.st_uid, 0u);
    EXPECT_EQ(helperStatus.st_gid, 0u);
    const ClamshellUser firstUser{first.name(), first.uid()};
    const QString rule = installer.sudoersFilePath(firstUser).value();
    EXPECT_EQ(rule,
              path(QStringLiteral("sudoers.d/tavigo-clamshell-%1-%2").arg(first.name()).arg(first.uid())));
    EXPECT_EQ(contentsOf(rule), Installer::buildSudoersRule(firstUser, helper)->toUtf8());
    EXPECT_EQ(statusOf(rule).st_mode & 07777, 0440u);
    EXPECT_FALSE(QFileInfo::exists(legacy));
    EXPECT_EQ(QDir(path(QStringLiteral("sudoers.d"))).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "two rules and no temporary file";
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::authorized(2));

    ASSERT_TRUE(installer.revokePersistentAuthorization(first.name()).ok());
    EXPECT_FALSE(QFileInfo::exists(rule));
    EXPECT_TRUE(QFileInfo::exists(helper)) << "the second user's rule still names the helper";
    EXPECT_TRUE(QFileInfo::exists(installer.runtimeRoot()));

    ASSERT_TRUE(installer.revokePersistentAuthorization(second.name()).ok());
    EXPECT_FALSE(QFileInfo::exists(helper));
    EXPECT_FALSE(QFileInfo::exists(installer.runtimeRoot()));
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
}

TEST_F(ClamshellAuthorizationInstallerRootTest, StopsAtTheFirstFailingStepAndPassesItsMessageOn) {
    writeFile(QStringLiteral("blocker"), "", 0644);
    const Installer installer = this->installer(path(QStringLiteral("blocker/tavigo/guard")));
    const auto result =
        installer.installPersistentAuthorization(Installer::builtInGuardScriptPath, QStringLiteral("root"));
    ASSERT_FALSE(result.ok());
    const auto* failure = std::get_if<ClamshellActivationError::AuthorizationFailed>(&result.error().value);
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->message.contains(path(QStringLiteral("blocker")))) << failure->message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("sudoers.d"))));
}

std::optional<ProcessRun> runAsNobody(const QStringList& commandLine) {
    return ChildProcess::run(
        QStringList{QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"),
                    QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), QStringLiteral("--")} +
            commandLine,
        ChildProcess::Capture::standardOutput);
}

TEST_F(ClamshellAuthorizationInstallerRootTest,
       TheRuleLetsExactlyThatUserRunExactlyTheHelperWithoutAPassword) {
    const QString helper = fakeHelper("echo 2");
    const QString sudo = QStringLiteral("/usr/bin/sudo");
    const QStringList runHelper{sudo, QStringLiteral("-n"), helper, QStringLiteral("version")};
    EXPECT_NE(runAsNobody(runHelper).value().exitStatus, 0) << "no rule yet";

    const TestSudoersRule rule(
        Installer::buildSudoersRule({QStringLiteral("nobody"), kNobody}, helper).value().toUtf8());
    ASSERT_TRUE(rule.isInPlace()) << rule.failure().toStdString();

    EXPECT_EQ(runAsNobody(runHelper), (ProcessRun{0, QStringLiteral("2\n")}));
    EXPECT_NE(runAsNobody({sudo, QStringLiteral("-n"), QStringLiteral("/bin/true")}).value().exitStatus, 0);
    EXPECT_NE(
        runAsNobody({sudo, QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("nobody"), helper})
            .value()
            .exitStatus,
        0)
        << "the rule allows root only";
}

}  // namespace
}  // namespace tavigo
