#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

namespace tavigo {
namespace {

using Installer = ClamshellAuthorizationInstaller;
using ::testing::ElementsAre;

const QString kHelper = QStringLiteral("/usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard");

struct UsernameCase {
    QString name;
    bool valid;
};

TEST(ClamshellAuthorizationInstallerTest, ValidatesUserNames) {
    const std::vector<UsernameCase> cases{
        {QStringLiteral("john.doe"), true},
        {QStringLiteral("_svc-backup"), true},
        {QString(64, u'a'), true},
        {QStringLiteral("9lives"), false},
        {QString(), false},
        {QString(65, u'a'), false},
        {QStringLiteral("jörg"), false},
        {QStringLiteral("a b"), false},
        {QStringLiteral("-rf"), false},
        {QStringLiteral("o'brien"), false},
        {QStringLiteral("root\nALL"), false},
    };
    for (const auto& [name, valid] : cases) {
        EXPECT_EQ(Installer::validatedUsername(name).has_value(), valid) << name.toStdString();
    }
    EXPECT_EQ(Installer::validatedUsername(QStringLiteral("john.doe")), QStringLiteral("john.doe"));
}

TEST(ClamshellAuthorizationInstallerTest, NamesTheRuleFileAfterTheUserWithDotsReplaced) {
    EXPECT_EQ(Installer::sudoersFileName(QStringLiteral("john.doe")),
              QStringLiteral("tavigo-clamshell-john_doe"));
    EXPECT_EQ(Installer().sudoersFilePath(QStringLiteral("john.doe")),
              QStringLiteral("/etc/sudoers.d/tavigo-clamshell-john_doe"));
    EXPECT_EQ(Installer().legacySudoersPath(), QStringLiteral("/etc/sudoers.d/tavigo-clamshell"));
    EXPECT_FALSE(Installer::sudoersFileName(QStringLiteral("9lives")).has_value());
}

TEST(ClamshellAuthorizationInstallerTest, AcceptsOnlyPlainAbsoluteHelperPaths) {
    const std::vector<std::pair<QString, bool>> cases{
        {kHelper, true},
        {QStringLiteral("/opt/tavigo/guard_2.sh"), true},
        {QStringLiteral("usr/local/guard"), false},
        {QStringLiteral("/usr/local/../../etc/guard"), false},
        {QStringLiteral("/usr/local/my guard"), false},
        {QStringLiteral("/usr/local/gärd"), false},
        {QStringLiteral("/usr/local/guard;rm"), false},
        {QStringLiteral("/usr/local/guard*"), false},
        {QString(), false},
    };
    for (const auto& [path, valid] : cases) {
        EXPECT_EQ(Installer::isValidHelperInstallPath(path), valid) << path.toStdString();
    }
}

TEST(ClamshellAuthorizationInstallerTest, QuotesForTheShell) {
    EXPECT_EQ(Installer::shellSingleQuote(QStringLiteral("O'Brien")), QStringLiteral("'O'\\''Brien'"));
    EXPECT_EQ(Installer::shellSingleQuote(QString()), QStringLiteral("''"));
}

// Whatever the text holds, the quoted form reaches a real shell as that one word.
TEST(ClamshellAuthorizationInstallerTest, QuotedTextSurvivesARealShellUnchanged) {
    const QStringList hostile{
        QStringLiteral("O'Brien"),    QStringLiteral("''"),         QStringLiteral("$(id) `id` $HOME"),
        QStringLiteral("a\nb\tc  d"), QStringLiteral("\\'\"\\\\"),  QStringLiteral("; rm -rf / #"),
        QStringLiteral("*?[a]~"),     QStringLiteral("jörg 🙂"), QString(),
    };
    for (const QString& text : hostile) {
        const auto run =
            ChildProcess::run({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                               QStringLiteral("printf '%s' ") + Installer::shellSingleQuote(text)},
                              ChildProcess::Capture::standardOutput);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->exitStatus, 0);
        EXPECT_EQ(run->output, text);
    }
}

TEST(ClamshellAuthorizationInstallerTest, BuildsTheThreeRuleLines) {
    EXPECT_EQ(
        Installer::buildSudoersRule(QStringLiteral("john.doe"), kHelper),
        QStringLiteral(
            "# Managed by Tavigo - passwordless fail-safe Closed-Display Mode helper\n"
            "Defaults!/usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard !requiretty\n"
            "john.doe ALL=(root) NOPASSWD: /usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard\n"));
    EXPECT_FALSE(Installer::sudoersRuleLines(QStringLiteral("a b"), kHelper).has_value());
    EXPECT_FALSE(
        Installer::sudoersRuleLines(QStringLiteral("john"), QStringLiteral("/tmp/../guard")).has_value());
}

TEST(ClamshellAuthorizationInstallerTest, GeneratedRulePassesVisudo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile rule(folder.filePath(QStringLiteral("rule")));
    ASSERT_TRUE(rule.open(QIODevice::WriteOnly));
    rule.write(Installer::buildSudoersRule(QStringLiteral("john.doe"), kHelper).value().toUtf8());
    rule.close();
    const auto check =
        ChildProcess::run({QStringLiteral("/usr/sbin/visudo"), QStringLiteral("-cf"), rule.fileName()},
                          ChildProcess::Capture::standardError);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->exitStatus, 0) << check->output.toStdString();
}

TEST(ClamshellAuthorizationInstallerTest, BuildsTheInstallCommandInOrder) {
    const Installer installer;
    const auto command = installer.buildInstallShellCommand(
        QStringLiteral("/home/O'Brien/clamshell-guard.sh"), QStringLiteral("john.doe"), kHelper);
    ASSERT_TRUE(command.has_value());
    const QStringList steps = command->split(QStringLiteral("; "));
    ASSERT_EQ(steps.size(), 16);
    EXPECT_EQ(steps[0], QStringLiteral("set -eu"));
    EXPECT_EQ(steps[1], QStringLiteral("/bin/mkdir -p '/usr/local/libexec/tavigo'"));
    EXPECT_EQ(
        steps[2],
        QStringLiteral("/usr/bin/install -o root -g root -m 755 '/home/O'\\''Brien/clamshell-guard.sh' '") +
            kHelper + u'\'');
    EXPECT_EQ(steps[6],
              QStringLiteral("TMP_SUDOERS=\"$(/bin/mktemp '/etc/sudoers.d'/.tavigo-clamshell.XXXXXX)\""));
    EXPECT_EQ(steps[7], QStringLiteral("trap '/bin/rm -f \"$TMP_SUDOERS\"' EXIT"));
    EXPECT_EQ(steps[8],
              QStringLiteral("/usr/bin/printf '%s\\n' '# Managed by Tavigo - passwordless fail-safe "
                             "Closed-Display Mode helper' 'Defaults!") +
                  kHelper + QStringLiteral(" !requiretty' 'john.doe ALL=(root) NOPASSWD: ") + kHelper +
                  QStringLiteral("' > \"$TMP_SUDOERS\""));
    EXPECT_EQ(steps[11], QStringLiteral("/usr/sbin/visudo -cf \"$TMP_SUDOERS\" >/dev/null"));
    EXPECT_EQ(steps[12],
              QStringLiteral("/bin/mv -f \"$TMP_SUDOERS\" '/etc/sudoers.d/tavigo-clamshell-john_doe'"));
    EXPECT_EQ(steps[14], QStringLiteral("/bin/chmod 440 '/etc/sudoers.d/tavigo-clamshell-john_doe'"));
    EXPECT_EQ(steps[15], QStringLiteral("/bin/rm -f '/etc/sudoers.d/tavigo-clamshell'"));
}

TEST(ClamshellAuthorizationInstallerTest, RefusesToBuildCommandsFromInvalidInput) {
    const Installer installer;
    const QString script = QStringLiteral("/tmp/clamshell-guard.sh");
    EXPECT_FALSE(installer.buildInstallShellCommand(QString(), QStringLiteral("john"), kHelper));
    EXPECT_FALSE(installer.buildInstallShellCommand(script, QStringLiteral("9lives"), kHelper));
    EXPECT_FALSE(
        installer.buildInstallShellCommand(script, QStringLiteral("john"), QStringLiteral("/a/../b")));
    EXPECT_FALSE(
        installer.buildRevokeShellCommand(QStringLiteral("a b"), kHelper, Installer::runtimeRootPath));
    EXPECT_FALSE(installer.buildRevokeShellCommand(QStringLiteral("john"), QStringLiteral("guard"),
                                                   Installer::runtimeRootPath));
    EXPECT_FALSE(
        installer.buildRevokeShellCommand(QStringLiteral("john"), kHelper, QStringLiteral("/run/x y")));
}

TEST(ClamshellAuthorizationInstallerTest, BuildsTheRevokeCommand) {
    const auto command =
        Installer().buildRevokeShellCommand(QStringLiteral("john.doe"), kHelper, Installer::runtimeRootPath);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->toStdString(),
              QStringLiteral(
                  "set -eu; "
                  "if [ -x '%1' ]; then '%1' restore >/dev/null 2>&1 || true; fi; "
                  "/bin/rm -f '/etc/sudoers.d/tavigo-clamshell-john_doe' '/etc/sudoers.d/tavigo-clamshell'; "
                  "if ! /bin/ls '/etc/sudoers.d'/tavigo-clamshell-* >/dev/null 2>&1; "
                  "then /bin/rm -f '%1'; /bin/rm -rf '/run/tavigo-clamshell'; fi")
                  .arg(kHelper)
                  .toStdString());
}

TEST(ClamshellAuthorizationInstallerTest, RunsTheAdministratorStepThroughPkexecWithTheCommandAsOneArgument) {
    QStringList seen;
    const Installer installer(kHelper, Installer::runtimeRootPath, Installer::sudoersDirectoryPath,
                              [&](const QStringList& commandLine) {
                                  seen = commandLine;
                                  return ProcessRun{0, {}};
                              });
    const QString command = QStringLiteral("echo 'O'\\''Brien' \"$HOME\"");
    EXPECT_TRUE(installer.executeAdminShellCommand(command).ok());
    EXPECT_THAT(seen,
                ElementsAre(QStringLiteral("/usr/bin/pkexec"), QStringLiteral("--disable-internal-agent"),
                            QStringLiteral("/bin/sh"), QStringLiteral("-c"), command));
}

TEST(ClamshellAuthorizationInstallerTest, MapsHowTheAdministratorStepEnded) {
    using Error = ClamshellActivationError;
    EXPECT_TRUE(Installer::adminCommandOutcome(ProcessRun{0, {}}).ok());
    EXPECT_EQ(Installer::adminCommandOutcome(ProcessRun{126, QStringLiteral("Error: dismissed\n")}).error(),
              Error::userCancelled());
    EXPECT_EQ(Installer::adminCommandOutcome(
                  ProcessRun{127, QStringLiteral("Error executing command as another user: "
                                                 "No authentication agent found.\n")})
                  .error(),
              Error::authorizationFailed(
                  QStringLiteral("Error executing command as another user: No authentication agent found.")));
    EXPECT_EQ(Installer::adminCommandOutcome(ProcessRun{1, QStringLiteral(" \n")}).error(),
              Error::authorizationFailed(QStringLiteral("Authorization failed")));
    EXPECT_EQ(Installer::adminCommandOutcome(std::nullopt).error(),
              Error::authorizationFailed(QStringLiteral("Authorization failed")));
}

TEST(ClamshellAuthorizationInstallerTest, ReportsInstallAndRevokeInputFailuresWithoutPrompting) {
    bool prompted = false;
    const Installer installer(kHelper, Installer::runtimeRootPath, Installer::sudoersDirectoryPath,
                              [&](const QStringList&) {
                                  prompted = true;
                                  return ProcessRun{0, {}};
                              });
    using Error = ClamshellActivationError;
    EXPECT_EQ(installer
                  .installPersistentAuthorization(QStringLiteral("/nonexistent/clamshell-guard.sh"),
                                                  QStringLiteral("john"))
                  .error(),
              Error::guardScriptMissing());
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("clamshell-guard.sh"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(installer.installPersistentAuthorization(script, QStringLiteral("9lives")).error(),
              Error::authorizationFailed(QStringLiteral("Invalid username or helper install path")));
    EXPECT_EQ(installer.installPersistentAuthorization(script, std::nullopt).error(),
              Error::authorizationFailed(QStringLiteral("Invalid username or helper install path")));
    EXPECT_EQ(installer.revokePersistentAuthorization(QStringLiteral("a b")).error(),
              Error::authorizationFailed(QStringLiteral("Invalid username or helper path")));
    EXPECT_FALSE(prompted);
}

TEST(ClamshellAuthorizationInstallerTest, RefusesEveryPasswordlessCallWhenTheHelperIsMissing) {
    const Installer installer(QStringLiteral("/nonexistent/tavigo/guard"));
    EXPECT_FALSE(installer.runPasswordlessHelper({QStringLiteral("version")}, true).has_value());
    EXPECT_EQ(installer.spawnPasswordlessGuard(1, QStringLiteral("X")), nullptr);
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
}

}  // namespace
}  // namespace tavigo
