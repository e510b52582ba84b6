// Attacks on the one-time authorization, each performed for real: a hostile umask, folders that
// others can change, a source file swapped while the password dialog is up, a user named ALL, names
// that differ only by "." and "_". Each must fail and leave nothing of its making behind.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "ClamshellInstallRig.h"
#include "TestSudoersRule.h"
#include "ThrowawayUser.h"
#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

namespace tavigo::testing {
namespace {

using Installer = ClamshellAuthorizationInstaller;

const QString kSudo = QStringLiteral("/usr/bin/sudo");
const QString kShippedScript = QStringLiteral(TAVIGO_SOURCE_DIR "/resources/clamshell-guard.sh");

// Runs the administrator command with the umask the caller's session might have; pkexec keeps it.
std::optional<ProcessRun> runWithUmaskZero(const QStringList& commandLine) {
    return runAsRootWithoutPrompt(commandLine.mid(0, 2) +
                                  QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                              QStringLiteral("umask 0; exec \"$@\""), QStringLiteral("sh")} +
                                  commandLine.mid(2));
}

// The message of an authorizationFailed result, or empty.
QString failureMessage(const ClamshellAuthorizationResult& result) {
    if (result.ok()) {
        return {};
    }
    const auto* failure = std::get_if<ClamshellActivationError::AuthorizationFailed>(&result.error().value);
    return failure != nullptr ? failure->message : QString();
}

class ClamshellInstallAttackRootTest : public ClamshellInstallRig {
  protected:
    void SetUp() override {
        ClamshellInstallRig::SetUp();
        ASSERT_TRUE(user_.isValid()) << user_.failure().toStdString();
        ASSERT_TRUE(attacker_.isValid()) << attacker_.failure().toStdString();
    }

    [[nodiscard]] QString helperPath(const QString& base = {}) const {
        return path(base + QStringLiteral("usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard"));
    }

    // Runs a shell command as the attacker; its exit status.
    int attackerRuns(const QString& command) const {
        const auto run =
            ChildProcess::run(attacker_.commandAs({QStringLiteral("/bin/sh"), QStringLiteral("-c"), command}),
                              ChildProcess::Capture::nothing);
        return run ? run->exitStatus : -1;
    }

    ThrowawayUser user_;
    ThrowawayUser attacker_;
};

TEST_F(ClamshellInstallAttackRootTest, AnInstallUnderUmaskZeroLeavesNothingAnotherUserCanSwap) {
    const QString helper = helperPath();
    const Installer installer = this->installer(helper, runWithUmaskZero);
    ASSERT_TRUE(
        installer.installPersistentAuthorization(Installer::builtInGuardScriptPath, user_.name()).ok());

    for (const QString relative :
         {QStringLiteral("usr"), QStringLiteral("usr/local"), QStringLiteral("usr/local/libexec"),
          QStringLiteral("usr/local/libexec/tavigo"), QStringLiteral("sudoers.d")}) {
        const struct stat status = statusOf(path(relative));
        EXPECT_EQ(status.st_mode & 07777, 0755u) << relative.toStdString();
        EXPECT_EQ(status.st_uid, 0u);
        EXPECT_EQ(status.st_gid, 0u);
    }
    EXPECT_EQ(statusOf(helper).st_mode & 07777, 0755u);
    const QString rule = installer.sudoersFilePath({user_.name(), user_.uid()}).value();
    EXPECT_EQ(statusOf(rule).st_mode & 07777, 0440u);

    // Another local user tries to put a program of their own where sudo will run the helper from.
    const QString folder = QFileInfo(helper).path();
    const QString own = QStringLiteral("/tmp/tavigo-attack-%1").arg(attacker_.uid());
    const QString ownScript = QStringLiteral("printf '#!/bin/sh\\nid\\n' > %1; chmod 755 %1; ").arg(own);
    const QStringList attacks{
        ownScript + QStringLiteral("mv -f %1 '%2'").arg(own, helper),
        ownScript + QStringLiteral("mv -f %1 '%2/x' && mv -f '%2/x' '%3'").arg(own, folder, helper),
        QStringLiteral("mv '%1' '%1.old'").arg(helper),
        QStringLiteral("ln -s /bin/sh '%1/x'").arg(folder),
        QStringLiteral("printf 'id\\n' >> '%1'").arg(helper),
        QStringLiteral("rm -f '%1'").arg(helper),
        QStringLiteral("mv '%1' '%1.old'").arg(folder),
        QStringLiteral("mv '%1' '%1.old'").arg(path(QStringLiteral("usr/local"))),
        QStringLiteral("mv '%1' '%1.old'").arg(path(QStringLiteral("usr"))),
        QStringLiteral("ln -s '%1' '%2/x'").arg(helper, path(QStringLiteral("sudoers.d"))),
    };
    ASSERT_EQ(attackerRuns(
                  QStringLiteral("[ \"$(id -u)\" = %1 ] && : > %2 && rm %2").arg(attacker_.uid()).arg(own)),
              0)
        << "the attacker runs as that user and can write elsewhere";
    const QStringList before = snapshot();
    for (const QString& attack : attacks) {
        EXPECT_NE(attackerRuns(attack), 0) << attack.toStdString();
    }
    QFile::remove(own);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(contentsOf(helper), contentsOf(kShippedScript));
    EXPECT_TRUE(Installer::isHelperFileSecure(helper));
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::authorized(2));
}

TEST_F(ClamshellInstallAttackRootTest, RefusesFoldersOthersCouldChangeAndChangesNothing) {
    struct Case {
        QString name;
        // Prepares the case's base folder (ends in "/"); the installer then installs under it.
        std::function<void(const QString& base)> prepare;
    };
    const auto makeFolder = [](const QString& folder, mode_t mode, uid_t owner) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), mode), 0);
        ASSERT_EQ(chown(QFile::encodeName(folder).constData(), owner, 0), 0);
    };
    const uid_t other = attacker_.uid();
    const std::vector<Case> cases{
        {QStringLiteral("world-writable usr"), [&](const QString& b) { makeFolder(b + "usr", 0777, 0); }},
        {QStringLiteral("sticky usr/local"),
         [&](const QString& b) { makeFolder(b + "usr/local", 01777, 0); }},
        {QStringLiteral("group-writable libexec"),
         [&](const QString& b) { makeFolder(b + "usr/local/libexec", 0775, 0); }},
        {QStringLiteral("user-owned tavigo"),
         [&](const QString& b) { makeFolder(b + "usr/local/libexec/tavigo", 0755, other); }},
        {QStringLiteral("linked libexec"),
         [&](const QString& b) {
             makeFolder(b + "elsewhere", 0755, 0);
             makeFolder(b + "usr/local", 0755, 0);
             ASSERT_TRUE(QFile::link(b + "elsewhere", b + "usr/local/libexec"));
         }},
        {QStringLiteral("world-writable sudoers.d"),
         [&](const QString& b) { makeFolder(b + "sudoers.d", 0777, 0); }},
        {QStringLiteral("user-owned sudoers.d"),
         [&](const QString& b) { makeFolder(b + "sudoers.d", 0755, other); }},
        {QStringLiteral("helper is a folder"),
         [&](const QString& b) {
             makeFolder(b + "usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard", 0755, 0);
         }},
        {QStringLiteral("rule is a folder"),
         [&](const QString& b) {
             makeFolder(
                 b + "sudoers.d/tavigo-clamshell-" + user_.name() + u'-' + QString::number(user_.uid()), 0755,
                 0);
         }},
    };
    int index = 0;
    for (const auto& [name, prepare] : cases) {
        const QString base = path(QStringLiteral("case%1/").arg(index++));
        ASSERT_TRUE(QDir().mkpath(base));
        prepare(base);
        const QStringList before = snapshot(base);
        const Installer installer = this->installer(helperPath(base.mid(root_.path().size() + 1)),
                                                    runWithUmaskZero, base + QStringLiteral("sudoers.d"));
        const QString message = failureMessage(
            installer.installPersistentAuthorization(Installer::builtInGuardScriptPath, user_.name()));
        EXPECT_TRUE(message.contains(QStringLiteral("nothing was changed")))
            << name.toStdString() << ": " << message.toStdString();
        EXPECT_EQ(snapshot(base), before) << name.toStdString();
    }
}

TEST_F(ClamshellInstallAttackRootTest, KeepsTheModeOfAnExistingSudoersFolder) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("sudoers.d"))));
    ASSERT_EQ(chmod(QFile::encodeName(path(QStringLiteral("sudoers.d"))).constData(), 0750), 0);
    ASSERT_TRUE(installer(helperPath())
                    .installPersistentAuthorization(Installer::builtInGuardScriptPath, user_.name())
                    .ok());
    EXPECT_EQ(statusOf(path(QStringLiteral("sudoers.d"))).st_mode & 07777, 0750u);
}

// The password dialog is up while the runner runs: the user's own processes swap the source file then.
TEST_F(ClamshellInstallAttackRootTest, ASourceSwappedDuringThePasswordDialogIsNeverInstalled) {
    const QString source =
        writeFile(QStringLiteral("build/clamshell-guard.sh"), contentsOf(kShippedScript), 0644);
    const QByteArray usersScript = "#!/bin/sh\necho 2\nid > /tmp/tavigo-pwned\n";
    const std::vector<std::pair<const char*, std::function<void()>>> swaps{
        {"link to /etc/shadow",
         [&] {
             QFile::remove(source);
             ASSERT_TRUE(QFile::link(QStringLiteral("/etc/shadow"), source));
         }},
        {"a script of the user's",
         [&] {
             QFile::remove(source);
             writeFile(QStringLiteral("build/clamshell-guard.sh"), usersScript, 0755);
         }},
    };
    for (const auto& [name, swap] : swaps) {
        writeFile(QStringLiteral("build/clamshell-guard.sh"), contentsOf(kShippedScript), 0644);
        const Installer installer = this->installer(helperPath(), [&](const QStringList& commandLine) {
            swap();
            return runAsRootWithoutPrompt(commandLine);
        });
        ASSERT_TRUE(installer.installPersistentAuthorization(source, user_.name()).ok()) << name;
        EXPECT_NE(contentsOf(source), contentsOf(kShippedScript)) << name << ": the swap happened";
        EXPECT_EQ(contentsOf(helperPath()), contentsOf(kShippedScript)) << name;
        QFile::remove(source);
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/tavigo-pwned")));
}

TEST_F(ClamshellInstallAttackRootTest, ASourceThatIsALinkOrNoPlainFileIsRefusedBeforeTheDialog) {
    const QString link = path(QStringLiteral("build/clamshell-guard.sh"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("build"))));
    bool prompted = false;
    const Installer installer = this->installer(helperPath(), [&](const QStringList&) {
        prompted = true;
        return std::optional<ProcessRun>();
    });
    for (const QString& target : {QStringLiteral("/etc/shadow"), kShippedScript}) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        const QStringList before = snapshot();
        EXPECT_EQ(installer.installPersistentAuthorization(link, user_.name()).error(),
                  ClamshellActivationError::guardScriptMissing());
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_FALSE(prompted);
}

// Unmounts a tmpfs when the test ends, however it ends.
class ScopedTmpfs {
  public:
    ScopedTmpfs(const QString& folder, const char* options) : folder_(QFile::encodeName(folder)) {
        mounted_ = QDir().mkpath(folder) && mount("tmpfs", folder_.constData(), "tmpfs", 0, options) == 0;
    }
    ~ScopedTmpfs() {
        if (mounted_) {
            umount(folder_.constData());
        }
    }
    ScopedTmpfs(const ScopedTmpfs&) = delete;
    ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;
    [[nodiscard]] bool isMounted() const { return mounted_; }

  private:
    QByteArray folder_;
    bool mounted_{};
};

// Fills a folder's file system to the last byte.
void fill(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

TEST_F(ClamshellInstallAttackRootTest, AFailedInstallLeavesNeitherRuleNorHelper) {
    const QString sudoers = path(QStringLiteral("sudoers.d"));
    const ScopedTmpfs tmpfs(sudoers, "size=64k,mode=0755");
    ASSERT_TRUE(tmpfs.isMounted());
    const Installer installer = this->installer(helperPath());
    const QString script = Installer::builtInGuardScriptPath;
    ASSERT_TRUE(installer.installPersistentAuthorization(script, user_.name()).ok());
    const QString rule = installer.sudoersFilePath({user_.name(), user_.uid()}).value();
    fill(sudoers);

    const QString message = failureMessage(installer.installPersistentAuthorization(script, user_.name()));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(rule)) << "the earlier rule goes with the failed upgrade";
    EXPECT_FALSE(QFileInfo::exists(helperPath()));
    EXPECT_EQ(QDir(sudoers).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
}

TEST_F(ClamshellInstallAttackRootTest, AFailedInstallKeepsTheHelperOtherUsersRulesStillName) {
    const QString sudoers = path(QStringLiteral("sudoers.d"));
    const ScopedTmpfs tmpfs(sudoers, "size=64k,mode=0755");
    ASSERT_TRUE(tmpfs.isMounted());
    const Installer installer = this->installer(helperPath());
    const QString script = Installer::builtInGuardScriptPath;
    ASSERT_TRUE(installer.installPersistentAuthorization(script, attacker_.name()).ok());
    fill(sudoers);

    EXPECT_FALSE(installer.installPersistentAuthorization(script, user_.name()).ok());
    EXPECT_FALSE(QFileInfo::exists(installer.sudoersFilePath({user_.name(), user_.uid()}).value()));
    EXPECT_TRUE(QFileInfo::exists(installer.sudoersFilePath({attacker_.name(), attacker_.uid()}).value()));
    EXPECT_EQ(contentsOf(helperPath()), contentsOf(kShippedScript));
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::authorized(2));
}

TEST_F(ClamshellInstallAttackRootTest, ARuleForAUserNamedALLLetsOnlyThatUserRunTheHelper) {
    const ThrowawayUser all(QStringLiteral("ALL"));
    ASSERT_TRUE(all.isValid()) << all.failure().toStdString();
    const Installer installer = this->installer(helperPath());
    ASSERT_TRUE(installer.installPersistentAuthorization(Installer::builtInGuardScriptPath, all.name()).ok());
    const QString rule = installer.sudoersFilePath({all.name(), all.uid()}).value();
    EXPECT_TRUE(rule.endsWith(QStringLiteral("/tavigo-clamshell-ALL-%1").arg(all.uid())));

    // What the machine's own sudo makes of the installed rule.
    const TestSudoersRule machineRule(contentsOf(rule));
    ASSERT_TRUE(machineRule.isInPlace()) << machineRule.failure().toStdString();
    const QStringList version{kSudo, QStringLiteral("-n"), helperPath(), QStringLiteral("version")};
    EXPECT_EQ(ChildProcess::run(all.commandAs(version), ChildProcess::Capture::standardOutput),
              (ProcessRun{0, QStringLiteral("2\n")}));
    EXPECT_NE(
        ChildProcess::run(attacker_.commandAs(version), ChildProcess::Capture::nothing).value().exitStatus,
        0);
}

TEST_F(ClamshellInstallAttackRootTest, UsersWhoseNamesDifferOnlyByDotAndUnderscoreKeepTheirOwnRules) {
    const QString stem = user_.name() + QStringLiteral("x");
    const ThrowawayUser dotted(stem + QStringLiteral(".a"));
    const ThrowawayUser underscored(stem + QStringLiteral("_a"));
    ASSERT_TRUE(dotted.isValid()) << dotted.failure().toStdString();
    ASSERT_TRUE(underscored.isValid()) << underscored.failure().toStdString();
    const Installer installer = this->installer(helperPath());
    const QString script = Installer::builtInGuardScriptPath;
    ASSERT_TRUE(installer.installPersistentAuthorization(script, dotted.name()).ok());
    ASSERT_TRUE(installer.installPersistentAuthorization(script, underscored.name()).ok());
    const QString dottedRule = installer.sudoersFilePath({dotted.name(), dotted.uid()}).value();
    const QString underscoredRule =
        installer.sudoersFilePath({underscored.name(), underscored.uid()}).value();
    EXPECT_NE(dottedRule, underscoredRule);
    EXPECT_TRUE(contentsOf(dottedRule).contains("#" + QByteArray::number(dotted.uid()) + " ALL=(root)"));

    ASSERT_TRUE(installer.revokePersistentAuthorization(underscored.name()).ok());
    EXPECT_TRUE(QFileInfo::exists(dottedRule));
    EXPECT_FALSE(QFileInfo::exists(underscoredRule));
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::authorized(2));
}

}  // namespace
}  // namespace tavigo::testing
