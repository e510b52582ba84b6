#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "platform/clamshell/ClamshellAuthorizationInstaller.h"
#include "platform/clamshell/ClamshellPathSecurity.h"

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

TEST(ClamshellAuthorizationInstallerTest, NamesTheRuleFileAfterTheUserAndTheirUid) {
    const ClamshellUser dotted{QStringLiteral("john.doe"), 1001};
    const ClamshellUser underscored{QStringLiteral("john_doe"), 1002};
    EXPECT_EQ(Installer::sudoersFileName(dotted), QStringLiteral("tavigo-clamshell-john_doe-1001"));
    EXPECT_EQ(Installer::sudoersFileName(underscored), QStringLiteral("tavigo-clamshell-john_doe-1002"));
    EXPECT_EQ(Installer().sudoersFilePath(dotted),
              QStringLiteral("/etc/sudoers.d/tavigo-clamshell-john_doe-1001"));
    EXPECT_EQ(Installer().legacySudoersPath(), QStringLiteral("/etc/sudoers.d/tavigo-clamshell"));
    EXPECT_FALSE(Installer::sudoersFileName({QStringLiteral("9lives"), 1003}).has_value());
}

TEST(ClamshellAuthorizationInstallerTest, LooksUpOnlyValidNamesOfExistingAccounts) {
    EXPECT_EQ(Installer::lookUpUser(QStringLiteral("root")), (ClamshellUser{QStringLiteral("root"), 0}));
    EXPECT_FALSE(Installer::lookUpUser(QStringLiteral("tavigo-no-such-user")).has_value());
    EXPECT_FALSE(Installer::lookUpUser(QStringLiteral("root\nALL")).has_value());
    EXPECT_FALSE(Installer::lookUpUser(std::nullopt).has_value());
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
        {QStringLiteral("/usr//local/guard"), false},
        {QStringLiteral("/usr/./local/guard"), false},
        {QStringLiteral("/usr/local/guard/"), false},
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

TEST(ClamshellAuthorizationInstallerTest, GrantsTheRuleToTheUidWhateverTheName) {
    EXPECT_EQ(
        Installer::buildSudoersRule({QStringLiteral("john.doe"), 1001}, kHelper),
        QStringLiteral(
            "# Managed by Tavigo - passwordless fail-safe Closed-Display Mode helper for john.doe\n"
            "Defaults!/usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard !requiretty\n"
            "#1001 ALL=(root) NOPASSWD: /usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard\n"));
    const auto all = Installer::sudoersRuleLines({QStringLiteral("ALL"), 1005}, kHelper);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->at(2), QStringLiteral("#1005 ALL=(root) NOPASSWD: ") + kHelper);
    EXPECT_FALSE(Installer::sudoersRuleLines({QStringLiteral("a b"), 1006}, kHelper).has_value());
    EXPECT_FALSE(Installer::sudoersRuleLines({QStringLiteral("john"), 1007}, QStringLiteral("/tmp/../guard"))
                     .has_value());
}

TEST(ClamshellAuthorizationInstallerTest, GeneratedRulesPassVisudo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const ClamshellUser& user :
         {ClamshellUser{QStringLiteral("john.doe"), 1001}, ClamshellUser{QStringLiteral("ALL"), 1005}}) {
        QFile rule(folder.filePath(QStringLiteral("rule")));
        ASSERT_TRUE(rule.open(QIODevice::WriteOnly | QIODevice::Truncate));
        rule.write(Installer::buildSudoersRule(user, kHelper).value().toUtf8());
        rule.close();
        const auto check =
            ChildProcess::run({QStringLiteral("/usr/sbin/visudo"), QStringLiteral("-cf"), rule.fileName()},
                              ChildProcess::Capture::standardError);
        ASSERT_TRUE(check.has_value());
        EXPECT_EQ(check->exitStatus, 0) << check->output.toStdString();
    }
}

// Lines of the command, for checking which step comes before which.
qsizetype lineOf(const QStringList& lines, const QString& start) {
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines[index].startsWith(start)) {
            return index;
        }
    }
    ADD_FAILURE() << "no line starts with " << start.toStdString();
    return -1;
}

TEST(ClamshellAuthorizationInstallerTest, CarriesTheHelperTextAndPlacesTheRuleOnlyAfterTheVerifiedHelper) {
    const QByteArray text = "#!/bin/sh\necho 'O'\\''Brien' \"$HOME\"\n";
    const auto command =
        Installer().buildInstallShellCommand(text, {QStringLiteral("john.doe"), 1001}, kHelper);
    ASSERT_TRUE(command.has_value());
    const QStringList lines = command->split(u'\n');
    EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("umask 022"), QStringLiteral("set -eu")}));
    EXPECT_TRUE(command->contains(Installer::shellSingleQuote(QString::fromUtf8(text))));
    EXPECT_TRUE(command->contains(
        QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex())));
    EXPECT_FALSE(command->contains(QStringLiteral("mkdir -p")));
    EXPECT_FALSE(command->contains(QStringLiteral("chmod 755 '/etc/sudoers.d'")));
    const qsizetype helperPlaced =
        lineOf(lines, QStringLiteral("/bin/mv -fT -- \"$TMP_HELPER\" '") + kHelper);
    EXPECT_LT(lineOf(lines, QStringLiteral("verify_helper \"$TMP_HELPER\"")), helperPlaced);
    const qsizetype helperVerified = lineOf(lines, QStringLiteral("verify_helper '") + kHelper);
    EXPECT_LT(helperPlaced, helperVerified);
    const qsizetype ruleChecked = lineOf(lines, QStringLiteral("/usr/sbin/visudo -cf \"$TMP_SUDOERS\""));
    EXPECT_LT(helperVerified, lineOf(lines, QStringLiteral("TMP_SUDOERS=\"$(/bin/mktemp")));
    EXPECT_LT(ruleChecked,
              lineOf(lines,
                     QStringLiteral(
                         "/bin/mv -fT -- \"$TMP_SUDOERS\" '/etc/sudoers.d/tavigo-clamshell-john_doe-1001'")));
}

TEST(ClamshellAuthorizationInstallerTest, RefusesToBuildCommandsFromInvalidInput) {
    const Installer installer;
    const ClamshellUser john{QStringLiteral("john"), 1001};
    const QByteArray text = "#!/bin/sh\n";
    EXPECT_FALSE(installer.buildInstallShellCommand(QByteArray(), john, kHelper));
    EXPECT_FALSE(installer.buildInstallShellCommand(text, {QStringLiteral("9lives"), 1001}, kHelper));
    EXPECT_FALSE(installer.buildInstallShellCommand(text, john, QStringLiteral("/a/../b")));
    EXPECT_FALSE(Installer(kHelper, Installer::runtimeRootPath, QStringLiteral("/etc/sudoers.d/"))
                     .buildInstallShellCommand(text, john, kHelper));
    EXPECT_FALSE(installer.buildRevokeShellCommand({QStringLiteral("a b"), 1001}, kHelper,
                                                   Installer::runtimeRootPath));
    EXPECT_FALSE(
        installer.buildRevokeShellCommand(john, QStringLiteral("guard"), Installer::runtimeRootPath));
    EXPECT_FALSE(installer.buildRevokeShellCommand(john, kHelper, QStringLiteral("/run/x y")));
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
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("clamshell-guard.sh"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho 2\n");
    file.close();
    const QString empty = folder.filePath(QStringLiteral("empty.sh"));
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString link = folder.filePath(QStringLiteral("link.sh"));
    ASSERT_TRUE(QFile::link(script, link));
    const QString fifo = folder.filePath(QStringLiteral("fifo.sh"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString large = folder.filePath(QStringLiteral("large.sh"));
    QFile largeFile(large);
    ASSERT_TRUE(largeFile.open(QIODevice::WriteOnly));
    largeFile.write(QByteArray(Installer::maximumGuardScriptSize + 1, '#'));
    largeFile.close();
    for (const QString& source :
         {QStringLiteral("/nonexistent/clamshell-guard.sh"), empty, link, fifo, large, folder.path()}) {
        EXPECT_EQ(installer.installPersistentAuthorization(source, QStringLiteral("root")).error(),
                  Error::guardScriptMissing())
            << source.toStdString();
    }
    for (const auto& name :
         {std::optional<QString>(QStringLiteral("9lives")),
          std::optional<QString>(QStringLiteral("tavigo-no-such-user")), std::optional<QString>()}) {
        EXPECT_EQ(installer.installPersistentAuthorization(script, name).error(),
                  Error::authorizationFailed(QStringLiteral("Invalid username or helper install path")));
    }
    EXPECT_EQ(installer.revokePersistentAuthorization(QStringLiteral("a b")).error(),
              Error::authorizationFailed(QStringLiteral("Invalid username or helper path")));
    EXPECT_EQ(installer.revokePersistentAuthorization(QStringLiteral("tavigo-no-such-user")).error(),
              Error::authorizationFailed(QStringLiteral("Invalid username or helper path")));
    EXPECT_FALSE(prompted);
}

TEST(ClamshellAuthorizationInstallerTest, TheBuiltInGuardScriptIsTheShippedOne) {
    QFile shipped(QStringLiteral(TAVIGO_SOURCE_DIR "/resources/clamshell-guard.sh"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(readPlainTextFile(Installer::builtInGuardScriptPath, Installer::maximumGuardScriptSize),
              shipped.readAll());
}

TEST(ClamshellAuthorizationInstallerTest, ListsTheFoldersAPathRestsOn) {
    EXPECT_EQ(
        folderChain(kHelper),
        (QStringList{QStringLiteral("/"), QStringLiteral("/usr"), QStringLiteral("/usr/local"),
                     QStringLiteral("/usr/local/libexec"), QStringLiteral("/usr/local/libexec/tavigo")}));
    EXPECT_EQ(folderChain(QStringLiteral("/guard")), QStringList{QStringLiteral("/")});
    EXPECT_TRUE(folderChain(QStringLiteral("guard")).isEmpty());
}

TEST(ClamshellAuthorizationInstallerTest, RefusesEveryPasswordlessCallWhenTheHelperIsMissing) {
    const Installer installer(QStringLiteral("/nonexistent/tavigo/guard"));
    EXPECT_FALSE(installer.runPasswordlessHelper({QStringLiteral("version")}, true).has_value());
    EXPECT_EQ(installer.spawnPasswordlessGuard(1, QStringLiteral("X")), nullptr);
    EXPECT_EQ(installer.authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
}

}  // namespace
}  // namespace tavigo
