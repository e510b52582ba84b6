#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

namespace tavigo {
namespace {

using Installer = ClamshellAuthorizationInstaller;
constexpr uid_t kNobody = 65534;

// Stands in for pkexec (there is no polkit agent here, and we are root already): runs the shell
// command line that follows pkexec's own options.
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

class ClamshellAuthorizationInstallerRootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(geteuid(), 0u) << "these tests need root";
        ASSERT_TRUE(root_.isValid());
        // Searchable by everyone, like the folders a real helper is installed in.
        ASSERT_EQ(chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
    }

    QString path(const QString& relative) const { return root_.filePath(relative); }

    // Writes an executable file owned by root:root with the given mode.
    QString writeFile(const QString& relative, const QByteArray& text, mode_t mode) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        EXPECT_EQ(chmod(QFile::encodeName(file).constData(), mode), 0);
        return file;
    }

    QString fakeHelper(const QByteArray& versionAnswer, mode_t mode = 0755) const {
        return writeFile(QStringLiteral("libexec/guard"), "#!/bin/sh\n" + versionAnswer + "\n", mode);
    }

    Installer installer(const QString& helper) const {
        return Installer(helper, path(QStringLiteral("run/tavigo-clamshell")),
                         path(QStringLiteral("sudoers.d")), runAsRootWithoutPrompt);
    }

    QTemporaryDir root_;
};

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
    const QString script = QStringLiteral(TAVIGO_SOURCE_DIR "/resources/clamshell-guard.sh");
    const QString helper =
        path(QStringLiteral("usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard"));
    const Installer installer = this->installer(helper);
    const QString legacy =
        writeFile(QStringLiteral("sudoers.d/tavigo-clamshell"), "# earlier layout\n", 0440);
    ASSERT_TRUE(QDir().mkpath(installer.runtimeRoot()));

    ASSERT_TRUE(installer.installPersistentAuthorization(script, QStringLiteral("john.doe")).ok());
    ASSERT_TRUE(installer.installPersistentAuthorization(script, QStringLiteral("jane")).ok());

    EXPECT_EQ(contentsOf(helper), contentsOf(script));
    const struct stat helperStatus = statusOf(helper);
    EXPECT_EQ(helperStatus.st_mode & 07777, 0755u);
    EXPECT_EQ(helperStatus.st_uid, 0u);
    EXPECT_EQ(helperStatus.st_gid, 0u);
    const QString rule = installer.sudoersFilePath(QStringLiteral("john.doe")).value();
    EXPECT_EQ(rule, path(QStringLiteral("sudoers.d/tavigo-clamshell-john_doe")));
    EXPECT_EQ(contentsOf(rule), Installer::buildSudoersRule(QStringLiteral("john.doe"), helper)->toUtf8());
    EXPECT_EQ(statusOf(rule).st_mode & 07777, 0440u);
    EXPECT_FALSE(QFileInfo::exists(legacy));
    EXPECT_EQ(
        QDir(path(QStringLiteral("sudoers.d"))).entryList(QDir::Files | QDir::Hidden),
        (QStringList{QStringLiteral("tavigo-clamshell-jane"), QStringLiteral("tavigo-clamshell-john_doe")}));
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::authorized(2));

    ASSERT_TRUE(installer.revokePersistentAuthorization(QStringLiteral("john.doe")).ok());
    EXPECT_FALSE(QFileInfo::exists(rule));
    EXPECT_TRUE(QFileInfo::exists(helper)) << "jane's rule still names the helper";
    EXPECT_TRUE(QFileInfo::exists(installer.runtimeRoot()));

    ASSERT_TRUE(installer.revokePersistentAuthorization(QStringLiteral("jane")).ok());
    EXPECT_FALSE(QFileInfo::exists(helper));
    EXPECT_FALSE(QFileInfo::exists(installer.runtimeRoot()));
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
}

TEST_F(ClamshellAuthorizationInstallerRootTest, StopsAtTheFirstFailingStepAndPassesItsMessageOn) {
    writeFile(QStringLiteral("blocker"), "", 0644);
    const Installer installer = this->installer(path(QStringLiteral("blocker/tavigo/guard")));
    const auto result = installer.installPersistentAuthorization(
        QStringLiteral(TAVIGO_SOURCE_DIR "/resources/clamshell-guard.sh"), QStringLiteral("john"));
    ASSERT_FALSE(result.ok());
    const auto* failure = std::get_if<ClamshellActivationError::AuthorizationFailed>(&result.error().value);
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->message.contains(QStringLiteral("mkdir"))) << failure->message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("sudoers.d"))));
}

// Removes a rule file of the machine's own sudo configuration when the test ends, however it ends.
class TestSudoersRule {
  public:
    explicit TestSudoersRule(const QByteArray& text)
        // sudo reads only names without "." or a trailing "~" from its drop-in folder.
        : path_(QStringLiteral("/etc/sudoers.d/tavigo-test-") + QUuid::createUuid().toString(QUuid::Id128)) {
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text);
            file.close();
            chmod(QFile::encodeName(path_).constData(), 0440);
        }
    }
    ~TestSudoersRule() { QFile::remove(path_); }
    TestSudoersRule(const TestSudoersRule&) = delete;
    TestSudoersRule& operator=(const TestSudoersRule&) = delete;

    [[nodiscard]] const QString& path() const { return path_; }

  private:
    QString path_;
};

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
        Installer::buildSudoersRule(QStringLiteral("nobody"), helper).value().toUtf8());
    const auto check =
        ChildProcess::run({QStringLiteral("/usr/sbin/visudo"), QStringLiteral("-cf"), rule.path()},
                          ChildProcess::Capture::standardError);
    ASSERT_EQ(check.value().exitStatus, 0) << check->output.toStdString();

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
