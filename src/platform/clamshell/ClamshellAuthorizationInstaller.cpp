#include "platform/clamshell/ClamshellAuthorizationInstaller.h"

#include <pwd.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <vector>

#include "platform/clamshell/ClamshellPathSecurity.h"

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

QString quotedWords(const QStringList& words) {
    QStringList quoted;
    for (const QString& word : words) {
        quoted << ClamshellAuthorizationInstaller::shellSingleQuote(word);
    }
    return quoted.join(u' ');
}

// Shell functions that the install and the revoke command share. Both run as root with the caller's
// umask (pkexec keeps it), hence the umask first.
QStringList adminScriptPreamble(const QString& sudoersDirectory) {
    return {
        QStringLiteral("umask 022"),
        QStringLiteral("set -eu"),
        QStringLiteral("fail() { /usr/bin/printf 'Tavigo authorization: %s\\n' \"$1\" >&2; exit 1; }"),
        // A real folder (no link) owned by root that neither group nor others may write.
        QStringLiteral("folder_is_root_only() {"),
        QStringLiteral("    [ -d \"$1\" ] && [ ! -L \"$1\" ] || return 1"),
        QStringLiteral("    set -- $(/usr/bin/stat -c '%u %a' -- \"$1\")"),
        QStringLiteral("    [ \"$1\" = 0 ] && [ $((0$2 & 022)) -eq 0 ]"),
        QStringLiteral("}"),
        QStringLiteral("last_rule_gone() {"),
        QStringLiteral("    ! /bin/ls -- ") +
            ClamshellAuthorizationInstaller::shellSingleQuote(sudoersDirectory) + u'/' +
            ClamshellAuthorizationInstaller::sudoersFilePrefix + QStringLiteral("-* >/dev/null 2>&1"),
        QStringLiteral("}"),
    };
}

// Installs the helper text and then the rule. Every check that can refuse runs before anything is
// changed; once something is, any failure removes the rule and, unless another user's rule still
// names it, the helper.
QStringList installSteps(const QString& helperPath, const QByteArray& helperText,
                         const QString& sudoersDirectory, const QString& rulePath,
                         const QStringList& ruleLines) {
    using Installer = ClamshellAuthorizationInstaller;
    const QString helper = Installer::shellSingleQuote(helperPath);
    const QString rule = Installer::shellSingleQuote(rulePath);
    QStringList chain = folderChain(helperPath) + folderChain(sudoersDirectory + QStringLiteral("/rule"));
    chain.removeDuplicates();
    const QString folders = quotedWords(chain);
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(helperText, QCryptographicHash::Sha256).toHex());
    return {
        QStringLiteral("for folder in ") + folders + QStringLiteral("; do"),
        QStringLiteral("    if [ -e \"$folder\" ] || [ -L \"$folder\" ]; then"),
        QStringLiteral("        folder_is_root_only \"$folder\" || "
                       "fail \"$folder may be changed by others than root; nothing was changed\""),
        QStringLiteral("    fi"),
        QStringLiteral("done"),
        QStringLiteral("for target in ") + helper + u' ' + rule + QStringLiteral("; do"),
        QStringLiteral("    if [ -d \"$target\" ] && [ ! -L \"$target\" ]; then "
                       "fail \"$target is a folder; nothing was changed\"; fi"),
        QStringLiteral("done"),
        QStringLiteral("for folder in ") + folders + QStringLiteral("; do"),
        QStringLiteral("    if [ ! -e \"$folder\" ]; then /bin/mkdir -m 0755 -- \"$folder\"; "
                       "/bin/chown 0:0 -- \"$folder\"; fi"),
        QStringLiteral("done"),
        QStringLiteral("TMP_HELPER="),
        QStringLiteral("TMP_SUDOERS="),
        QStringLiteral("undo() { /bin/rm -f -- ") + rule +
            QStringLiteral("; if last_rule_gone; then /bin/rm -f -- ") + helper + QStringLiteral("; fi; }"),
        QStringLiteral(
            "trap 'status=$?; /bin/rm -f -- ${TMP_HELPER:+\"$TMP_HELPER\"} ${TMP_SUDOERS:+\"$TMP_SUDOERS\"}; "
            "[ \"$status\" -eq 0 ] || undo' EXIT"),
        QStringLiteral("verify_helper() { /usr/bin/printf '%s  %s\\n' '") + hash +
            QStringLiteral("' \"$1\" | /usr/bin/sha256sum --check --status || fail 'the helper text arrived "
                           "damaged'; }"),
        QStringLiteral("TMP_HELPER=\"$(/bin/mktemp ") +
            Installer::shellSingleQuote(parentFolder(helperPath) +
                                        QStringLiteral("/.clamshell-guard.XXXXXX")) +
            QStringLiteral(")\""),
        QStringLiteral("/usr/bin/printf '%s' ") + Installer::shellSingleQuote(QString::fromUtf8(helperText)) +
            QStringLiteral(" >\"$TMP_HELPER\""),
        QStringLiteral("/bin/chown 0:0 -- \"$TMP_HELPER\""),
        QStringLiteral("/bin/chmod 0755 -- \"$TMP_HELPER\""),
        QStringLiteral("verify_helper \"$TMP_HELPER\""),
        QStringLiteral("/bin/mv -fT -- \"$TMP_HELPER\" ") + helper,
        QStringLiteral("TMP_HELPER="),
        QStringLiteral("verify_helper ") + helper,
        // sudo never reads names holding a ".", so the rule is invisible until it is renamed into place.
        QStringLiteral("TMP_SUDOERS=\"$(/bin/mktemp ") +
            Installer::shellSingleQuote(sudoersDirectory + QStringLiteral("/.tavigo-clamshell.XXXXXX")) +
            QStringLiteral(")\""),
        QStringLiteral("/usr/bin/printf '%s\\n' ") + quotedWords(ruleLines) +
            QStringLiteral(" >\"$TMP_SUDOERS\""),
        QStringLiteral("/bin/chown 0:0 -- \"$TMP_SUDOERS\""),
        QStringLiteral("/bin/chmod 0440 -- \"$TMP_SUDOERS\""),
        QStringLiteral("/usr/sbin/visudo -cf \"$TMP_SUDOERS\" >/dev/null"),
        QStringLiteral("/bin/mv -fT -- \"$TMP_SUDOERS\" ") + rule,
        QStringLiteral("TMP_SUDOERS="),
    };
}

// Removes the user's rule, then ends that user's guards; with the last rule the helper and every
// guard go. The helper runs as root only while it and its folders are root-only.
QStringList revokeSteps(const QString& helperPath, const QString& runtimeRoot, const QString& rulePath,
                        const QString& legacyPath, quint32 uid) {
    using Installer = ClamshellAuthorizationInstaller;
    const QString helper = Installer::shellSingleQuote(helperPath);
    return {
        QStringLiteral("helper_is_secure() {"),
        QStringLiteral("    for folder in ") + quotedWords(folderChain(helperPath)) +
            QStringLiteral("; do folder_is_root_only \"$folder\" || return 1; done"),
        QStringLiteral("    [ -f ") + helper + QStringLiteral(" ] && [ ! -L ") + helper +
            QStringLiteral(" ] || return 1"),
        QStringLiteral("    set -- $(/usr/bin/stat -c '%u %g %a' -- ") + helper + u')',
        QStringLiteral(
            "    [ \"$1\" = 0 ] && [ \"$2\" = 0 ] && [ $((0$3 & 022)) -eq 0 ] && [ $((0$3 & 0100)) -ne 0 ]"),
        QStringLiteral("}"),
        QStringLiteral("end_guards() { if helper_is_secure; then /usr/bin/env \"$@\" ") + helper +
            QStringLiteral(" restore >/dev/null 2>&1 || true; fi; }"),
        QStringLiteral("/bin/rm -f -- ") + Installer::shellSingleQuote(rulePath) + u' ' +
            Installer::shellSingleQuote(legacyPath),
        QStringLiteral("if last_rule_gone; then"),
        QStringLiteral("    end_guards -u SUDO_UID"),
        QStringLiteral("    /bin/rm -f -- ") + helper,
        QStringLiteral("    /bin/rm -rf -- ") + Installer::shellSingleQuote(runtimeRoot),
        QStringLiteral("else"),
        QStringLiteral("    end_guards SUDO_UID=") + QString::number(uid),
        QStringLiteral("fi"),
    };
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

std::optional<ClamshellUser> ClamshellAuthorizationInstaller::lookUpUser(const std::optional<QString>& name) {
    const auto valid = name ? validatedUsername(*name) : std::nullopt;
    if (!valid) {
        return std::nullopt;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwnam_r(valid->toLatin1().constData(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return std::nullopt;
    }
    return ClamshellUser{*valid, static_cast<quint32>(found->pw_uid)};
}

bool ClamshellAuthorizationInstaller::isValidHelperInstallPath(const QString& path) {
    return path.startsWith(u'/') && !path.contains(QStringLiteral("..")) && QDir::cleanPath(path) == path &&
           std::all_of(path.begin(), path.end(), isPathCharacter);
}

std::optional<QString> ClamshellAuthorizationInstaller::sudoersFileName(const ClamshellUser& user) {
    const auto valid = validatedUsername(user.name);
    if (!valid) {
        return std::nullopt;
    }
    return sudoersFilePrefix + u'-' + QString(*valid).replace(u'.', u'_') + u'-' + QString::number(user.uid);
}

std::optional<QString> ClamshellAuthorizationInstaller::sudoersFilePath(const ClamshellUser& user) const {
    const auto name = sudoersFileName(user);
    if (!name) {
        return std::nullopt;
    }
    return sudoersDirectory_ + u'/' + *name;
}

std::optional<QStringList> ClamshellAuthorizationInstaller::sudoersRuleLines(const ClamshellUser& user,
                                                                             const QString& helperPath) {
    const auto valid = validatedUsername(user.name);
    if (!valid || !isValidHelperInstallPath(helperPath)) {
        return std::nullopt;
    }
    // The grant names the uid: a name could be a sudoers keyword (ALL) or an alias.
    return QStringList{
        QStringLiteral("# Managed by Tavigo - passwordless fail-safe Closed-Display Mode helper for ") +
            *valid,
        QStringLiteral("Defaults!") + helperPath + QStringLiteral(" !requiretty"),
        u'#' + QString::number(user.uid) + QStringLiteral(" ALL=(root) NOPASSWD: ") + helperPath,
    };
}

std::optional<QString> ClamshellAuthorizationInstaller::buildSudoersRule(const ClamshellUser& user,
                                                                         const QString& helperPath) {
    const auto lines = sudoersRuleLines(user, helperPath);
    if (!lines) {
        return std::nullopt;
    }
    return lines->join(u'\n') + u'\n';
}

QString ClamshellAuthorizationInstaller::shellSingleQuote(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

std::optional<QString> ClamshellAuthorizationInstaller::buildInstallShellCommand(
    const QByteArray& helperText, const ClamshellUser& user, const QString& helperPath) const {
    const auto lines = sudoersRuleLines(user, helperPath);
    const auto rulePath = sudoersFilePath(user);
    if (helperText.isEmpty() || !lines || !rulePath || !isValidHelperInstallPath(sudoersDirectory_)) {
        return std::nullopt;
    }
    QStringList steps = adminScriptPreamble(sudoersDirectory_) +
                        installSteps(helperPath, helperText, sudoersDirectory_, *rulePath, *lines);
    steps << QStringLiteral("/bin/rm -f -- ") + shellSingleQuote(legacySudoersPath());
    return steps.join(u'\n');
}

std::optional<QString> ClamshellAuthorizationInstaller::buildRevokeShellCommand(
    const ClamshellUser& user, const QString& helperPath, const QString& runtimeRoot) const {
    const auto rulePath = sudoersFilePath(user);
    if (!rulePath || !isValidHelperInstallPath(helperPath) || !isValidHelperInstallPath(runtimeRoot) ||
        !isValidHelperInstallPath(sudoersDirectory_)) {
        return std::nullopt;
    }
    return (adminScriptPreamble(sudoersDirectory_) +
            revokeSteps(helperPath, runtimeRoot, *rulePath, legacySudoersPath(), user.uid))
        .join(u'\n');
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
    if (!isFolderChainRootOnly(path) || lstat(QFile::encodeName(path).constData(), &status) != 0) {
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
    const QString& scriptPath, const std::optional<QString>& username) const {
    const auto text = readPlainTextFile(scriptPath, maximumGuardScriptSize);
    if (!text) {
        return fail(ClamshellActivationError::guardScriptMissing());
    }
    const auto user = lookUpUser(username);
    const auto command = user ? buildInstallShellCommand(*text, *user, helperPath_) : std::nullopt;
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
    const auto user = lookUpUser(username);
    const auto command = user ? buildRevokeShellCommand(*user, helperPath_, runtimeRoot_) : std::nullopt;
    if (!command) {
        return fail(
            ClamshellActivationError::authorizationFailed(QStringLiteral("Invalid username or helper path")));
    }
    return executeAdminShellCommand(*command);
}

}  // namespace tavigo
