#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace tavigo {

namespace {

const QString kSudo = QStringLiteral("/usr/bin/sudo");
const QString kPkexec = QStringLiteral("/usr/bin/pkexec");
const QString kAuthorizationFailed = QStringLiteral("Authorization failed");
constexpr int kMaximumUsernameLength = 64;

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isUsernameCharacter(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_' || c == u'-' || c == u'.';
}

bool isPathCharacter(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'/' || c == u'.' || c == u'-' || c == u'_';
}

QString parentFolder(const QString& path) {
    return path.left(path.lastIndexOf(u'/'));
}

std::optional<int> parseVersion(const QString& output) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = output.trimmed();
    if (!decimal.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int version = text.toInt(&ok, 10);
    return ok ? std::optional(version) : std::nullopt;
}

}  // namespace

ClamshellAuthorizationInstaller::ClamshellAuthorizationInstaller(QString helperPath, QString runtimeRoot,
                                                                 QString sudoersDirectory,
                                                                 AdminCommandRunner runAdminCommand)
    : helperPath_(std::move(helperPath)),
      runtimeRoot_(std::move(runtimeRoot)),
      sudoersDirectory_(std::move(sudoersDirectory)),
      runAdminCommand_(std::move(runAdminCommand)) {}

QString ClamshellAuthorizationInstaller::legacySudoersPath() const {
    return sudoersDirectory_ + u'/' + sudoersFilePrefix;
}

std::optional<QString> ClamshellAuthorizationInstaller::validatedUsername(const QString& name) {
    if (name.isEmpty() || name.size() > kMaximumUsernameLength) {
        return std::nullopt;
    }
    if (!isAsciiLetter(name.front()) && name.front() != u'_') {
        return std::nullopt;
    }
    if (!std::all_of(name.begin(), name.end(), isUsernameCharacter)) {
        return std::nullopt;
    }
    return name;
}

bool ClamshellAuthorizationInstaller::isValidHelperInstallPath(const QString& path) {
    return path.startsWith(u'/') && !path.contains(QStringLiteral("..")) &&
           std::all_of(path.begin(), path.end(), isPathCharacter);
}

std::optional<QString> ClamshellAuthorizationInstaller::sudoersFileName(const QString& username) {
    const auto valid = validatedUsername(username);
    if (!valid) {
        return std::nullopt;
    }
    return sudoersFilePrefix + u'-' + QString(*valid).replace(u'.', u'_');
}

std::optional<QString> ClamshellAuthorizationInstaller::sudoersFilePath(const QString& username) const {
    const auto name = sudoersFileName(username);
    if (!name) {
        return std::nullopt;
    }
    return sudoersDirectory_ + u'/' + *name;
}

std::optional<QStringList> ClamshellAuthorizationInstaller::sudoersRuleLines(const QString& username,
                                                                             const QString& helperPath) {
    const auto valid = validatedUsername(username);
    if (!valid || !isValidHelperInstallPath(helperPath)) {
        return std::nullopt;
    }
    return QStringList{
        QStringLiteral("# Managed by Tavigo - passwordless fail-safe Closed-Display Mode helper"),
        QStringLiteral("Defaults!") + helperPath + QStringLiteral(" !requiretty"),
        *valid + QStringLiteral(" ALL=(root) NOPASSWD: ") + helperPath,
    };
}

std::optional<QString> ClamshellAuthorizationInstaller::buildSudoersRule(const QString& username,
                                                                         const QString& helperPath) {
    const auto lines = sudoersRuleLines(username, helperPath);
    if (!lines) {
        return std::nullopt;
    }
    return lines->join(u'\n') + u'\n';
}

QString ClamshellAuthorizationInstaller::shellSingleQuote(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

std::optional<QString> ClamshellAuthorizationInstaller::buildInstallShellCommand(
    const QString& bundledScriptPath, const QString& username, const QString& helperPath) const {
    const auto lines = sudoersRuleLines(username, helperPath);
    const auto rulePath = sudoersFilePath(username);
    if (bundledScriptPath.isEmpty() || !lines || !rulePath) {
        return std::nullopt;
    }
    const QString directory = shellSingleQuote(sudoersDirectory_);
    const QString rule = shellSingleQuote(*rulePath);
    QStringList quotedLines;
    for (const QString& line : *lines) {
        quotedLines << shellSingleQuote(line);
    }
    // The rule is written to a temporary file inside the sudoers folder, whose name holds a "." so that
    // sudo never reads it, checked by visudo, and only then renamed into place on the same file system.
    QStringList commands{
        QStringLiteral("set -eu"),
        QStringLiteral("/bin/mkdir -p ") + shellSingleQuote(parentFolder(helperPath)),
        QStringLiteral("/usr/bin/install -o root -g root -m 755 ") + shellSingleQuote(bundledScriptPath) +
            u' ' + shellSingleQuote(helperPath),
        QStringLiteral("/bin/mkdir -p ") + directory,
        QStringLiteral("/bin/chown 0:0 ") + directory,
        QStringLiteral("/bin/chmod 755 ") + directory,
        QStringLiteral("TMP_SUDOERS=\"$(/bin/mktemp ") + directory +
            QStringLiteral("/.tavigo-clamshell.XXXXXX)\""),
        QStringLiteral("trap '/bin/rm -f \"$TMP_SUDOERS\"' EXIT"),
        QStringLiteral("/usr/bin/printf '%s\\n' ") + quotedLines.join(u' ') +
            QStringLiteral(" > \"$TMP_SUDOERS\""),
        QStringLiteral("/bin/chown 0:0 \"$TMP_SUDOERS\""),
        QStringLiteral("/bin/chmod 440 \"$TMP_SUDOERS\""),
        QStringLiteral("/usr/sbin/visudo -cf \"$TMP_SUDOERS\" >/dev/null"),
        QStringLiteral("/bin/mv -f \"$TMP_SUDOERS\" ") + rule,
        QStringLiteral("/bin/chown 0:0 ") + rule,
        QStringLiteral("/bin/chmod 440 ") + rule,
    };
    if (*rulePath != legacySudoersPath()) {
        commands << QStringLiteral("/bin/rm -f ") + shellSingleQuote(legacySudoersPath());
    }
    return commands.join(QStringLiteral("; "));
}

std::optional<QString> ClamshellAuthorizationInstaller::buildRevokeShellCommand(
    const QString& username, const QString& helperPath, const QString& runtimeRoot) const {
    const auto rulePath = sudoersFilePath(username);
    if (!rulePath || !isValidHelperInstallPath(helperPath) || !isValidHelperInstallPath(runtimeRoot)) {
        return std::nullopt;
    }
    const QString helper = shellSingleQuote(helperPath);
    return QStringList{
        QStringLiteral("set -eu"),
        QStringLiteral("if [ -x ") + helper + QStringLiteral(" ]; then ") + helper +
            QStringLiteral(" restore >/dev/null 2>&1 || true; fi"),
        QStringLiteral("/bin/rm -f ") + shellSingleQuote(*rulePath) + u' ' +
            shellSingleQuote(legacySudoersPath()),
        QStringLiteral("if ! /bin/ls ") + shellSingleQuote(sudoersDirectory_) + u'/' + sudoersFilePrefix +
            QStringLiteral("-* >/dev/null 2>&1; then /bin/rm -f ") + helper +
            QStringLiteral("; /bin/rm -rf ") + shellSingleQuote(runtimeRoot) + QStringLiteral("; fi"),
    }
        .join(QStringLiteral("; "));
}

QStringList ClamshellAuthorizationInstaller::buildAdminCommandLine(const QString& shellCommand) {
    return {kPkexec, QStringLiteral("--disable-internal-agent"), QStringLiteral("/bin/sh"),
            QStringLiteral("-c"), shellCommand};
}

std::optional<ProcessRun> ClamshellAuthorizationInstaller::runWithPkexec(const QStringList& commandLine) {
    return ChildProcess::run(commandLine, ChildProcess::Capture::standardError);
}

ClamshellAuthorizationResult ClamshellAuthorizationInstaller::adminCommandOutcome(
    const std::optional<ProcessRun>& run) {
    if (!run) {
        return fail(ClamshellActivationError::authorizationFailed(kAuthorizationFailed));
    }
    if (run->exitStatus == 0) {
        return std::monostate{};
    }
    if (run->exitStatus == pkexecDismissedStatus) {
        return fail(ClamshellActivationError::userCancelled());
    }
    const QString message = run->output.trimmed();
    return fail(
        ClamshellActivationError::authorizationFailed(message.isEmpty() ? kAuthorizationFailed : message));
}

ClamshellAuthorizationResult ClamshellAuthorizationInstaller::executeAdminShellCommand(
    const QString& command) const {
    return adminCommandOutcome(runAdminCommand_(buildAdminCommandLine(command)));
}

bool ClamshellAuthorizationInstaller::isHelperFileSecure(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISREG(status.st_mode) && status.st_uid == 0 && status.st_gid == 0 &&
           (status.st_mode & S_IXUSR) != 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QStringList ClamshellAuthorizationInstaller::sudoCommandLine(const QStringList& arguments) const {
    return QStringList{kSudo, QStringLiteral("-n"), helperPath_} + arguments;
}

std::optional<ProcessRun> ClamshellAuthorizationInstaller::runPasswordlessHelper(const QStringList& arguments,
                                                                                 bool captureOutput) const {
    if (!isHelperFileSecure(helperPath_)) {
        return std::nullopt;
    }
    return ChildProcess::run(sudoCommandLine(arguments), captureOutput ? ChildProcess::Capture::standardOutput
                                                                       : ChildProcess::Capture::nothing);
}

std::unique_ptr<ChildProcess> ClamshellAuthorizationInstaller::spawnPasswordlessGuard(
    int parentPID, const QString& sessionID) const {
    if (!isHelperFileSecure(helperPath_)) {
        return nullptr;
    }
    return ChildProcess::start(
        sudoCommandLine({QStringLiteral("run"), QString::number(parentPID), sessionID}));
}

ClamshellAuthorizationStatus ClamshellAuthorizationInstaller::authorizationStatus() const {
    const auto run = runPasswordlessHelper({QStringLiteral("version")}, true);
    if (!run || run->exitStatus != 0) {
        return ClamshellAuthorizationStatus::notAuthorized();
    }
    const auto version = parseVersion(run->output);
    if (!version) {
        return ClamshellAuthorizationStatus::notAuthorized();
    }
    if (*version >= requiredHelperVersion) {
        return ClamshellAuthorizationStatus::authorized(*version);
    }
    return ClamshellAuthorizationStatus::needsUpgrade(*version, requiredHelperVersion);
}

ClamshellAuthorizationResult ClamshellAuthorizationInstaller::installPersistentAuthorization(
    const QString& bundledScriptPath, const std::optional<QString>& username) const {
    const QFileInfo script(bundledScriptPath);
    if (bundledScriptPath.isEmpty() || !script.isFile() || !script.isReadable()) {
        return fail(ClamshellActivationError::guardScriptMissing());
    }
    const auto command =
        buildInstallShellCommand(bundledScriptPath, username.value_or(QString()), helperPath_);
    if (!command) {
        return fail(ClamshellActivationError::authorizationFailed(
            QStringLiteral("Invalid username or helper install path")));
    }
    if (auto outcome = executeAdminShellCommand(*command); !outcome) {
        return outcome;
    }
    if (!authorizationStatus().isAuthorized()) {
        return fail(ClamshellActivationError::authorizationFailed(
            QStringLiteral("Installed helper could not be verified with sudo -n")));
    }
    return std::monostate{};
}

ClamshellAuthorizationResult ClamshellAuthorizationInstaller::revokePersistentAuthorization(
    const std::optional<QString>& username) const {
    const auto command = buildRevokeShellCommand(username.value_or(QString()), helperPath_, runtimeRoot_);
    if (!command) {
        return fail(
            ClamshellActivationError::authorizationFailed(QStringLiteral("Invalid username or helper path")));
    }
    return executeAdminShellCommand(*command);
}

}  // namespace tavigo
