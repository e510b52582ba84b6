#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "core/Result.h"
#include "platform/clamshell/ChildProcess.h"
#include "platform/clamshell/ClamshellActivationError.h"
#include "platform/clamshell/ClamshellAuthorizationStatus.h"
#include "platform/clamshell/ClamshellUser.h"

namespace tavigo {

using ClamshellAuthorizationResult = Result<std::monostate, ClamshellActivationError>;

// Installs, checks and removes the one-time authorization of closed-display mode: a root-owned copy
// of the guard helper and a sudoers rule that lets exactly one user (by uid) run exactly that helper
// without a password. The administrator step runs one shell command through pkexec, so the desktop's
// polkit agent asks for the password; everything after it goes through `sudo -n`, which never prompts.
// The helper's text travels inside that command, so root never reads a file the user could change,
// and nothing is installed in a folder that anyone but root could change.
// Holds no mutable state; every call may block on a child process.
class ClamshellAuthorizationInstaller {
  public:
    // Runs a command line as administrator; absent when it could not be started. The output is what
    // the command wrote on standard error.
    using AdminCommandRunner = std::function<std::optional<ProcessRun>(const QStringList& commandLine)>;

    static constexpr int requiredHelperVersion = 2;
    static inline const QString installedHelperPath =
        QStringLiteral("/usr/local/libexec/tavigo/com.kelvane.tavigo.clamshell-guard");
    static inline const QString runtimeRootPath = QStringLiteral("/run/tavigo-clamshell");
    static inline const QString sudoersDirectoryPath = QStringLiteral("/etc/sudoers.d");
    static inline const QString sudoersFilePrefix = QStringLiteral("tavigo-clamshell");
    // The helper's text as built into the executable.
    static inline const QString builtInGuardScriptPath = QStringLiteral(":/tavigo/clamshell-guard.sh");
    static constexpr qint64 maximumGuardScriptSize = 64 * 1024;
    // pkexec's exit status when the user dismissed the password dialog.
    static constexpr int pkexecDismissedStatus = 126;

    // The app passes the constants above; tests pass folders of their own and a runner that needs no
    // polkit agent. The installed helper must have been built for the same runtime root.
    explicit ClamshellAuthorizationInstaller(QString helperPath = installedHelperPath,
                                             QString runtimeRoot = runtimeRootPath,
                                             QString sudoersDirectory = sudoersDirectoryPath,
                                             AdminCommandRunner runAdminCommand = runWithPkexec);

    [[nodiscard]] const QString& helperPath() const { return helperPath_; }
    [[nodiscard]] const QString& runtimeRoot() const { return runtimeRoot_; }
    // The single rule file of an earlier layout, removed on install and revoke.
    [[nodiscard]] QString legacySudoersPath() const;

    [[nodiscard]] ClamshellAuthorizationStatus authorizationStatus() const;
    [[nodiscard]] std::optional<ProcessRun> runPasswordlessHelper(const QStringList& arguments,
                                                                  bool captureOutput) const;
    // Starts "run PARENT_PID SESSION" without waiting; absent when the helper is not secure or sudo
    // could not be started.
    [[nodiscard]] std::unique_ptr<ChildProcess> spawnPasswordlessGuard(int parentPID,
                                                                       const QString& sessionID) const;
    // Installs the helper text read from `scriptPath` (the built-in one, or a test's own file, which
    // must be a regular file and is read without following a link) for the named user.
    ClamshellAuthorizationResult installPersistentAuthorization(const QString& scriptPath,
                                                                const std::optional<QString>& username) const;
    ClamshellAuthorizationResult revokePersistentAuthorization(const std::optional<QString>& username) const;
    ClamshellAuthorizationResult executeAdminShellCommand(const QString& command) const;

    [[nodiscard]] std::optional<QString> sudoersFilePath(const ClamshellUser& user) const;
    [[nodiscard]] std::optional<QString> buildInstallShellCommand(const QByteArray& helperText,
                                                                  const ClamshellUser& user,
                                                                  const QString& helperPath) const;
    [[nodiscard]] std::optional<QString> buildRevokeShellCommand(const ClamshellUser& user,
                                                                 const QString& helperPath,
                                                                 const QString& runtimeRoot) const;

    // Regular file, not a link, owner and group root, owner-executable, not writable by group or
    // others, in folders that only root can change from "/" down.
    [[nodiscard]] static bool isHelperFileSecure(const QString& path);
    [[nodiscard]] static std::optional<QString> validatedUsername(const QString& name);
    // A valid user name of an existing account, with its uid.
    [[nodiscard]] static std::optional<ClamshellUser> lookUpUser(const std::optional<QString>& name);
    // Absolute, in its plainest form (no "..", ".", "//" or trailing "/"), of plain ASCII characters.
    [[nodiscard]] static bool isValidHelperInstallPath(const QString& path);
    // "tavigo-clamshell-<name, "." as "_">-<uid>": the uid keeps apart names that differ only there.
    [[nodiscard]] static std::optional<QString> sudoersFileName(const ClamshellUser& user);
    [[nodiscard]] static std::optional<QStringList> sudoersRuleLines(const ClamshellUser& user,
                                                                     const QString& helperPath);
    [[nodiscard]] static std::optional<QString> buildSudoersRule(const ClamshellUser& user,
                                                                 const QString& helperPath);
    // The text as one shell word, whatever it holds.
    [[nodiscard]] static QString shellSingleQuote(const QString& text);
    // The command line that runs a shell command as administrator through pkexec.
    [[nodiscard]] static QStringList buildAdminCommandLine(const QString& shellCommand);
    // Maps how the administrator command ended to success, `userCancelled` or `authorizationFailed`.
    [[nodiscard]] static ClamshellAuthorizationResult adminCommandOutcome(
        const std::optional<ProcessRun>& run);
    static std::optional<ProcessRun> runWithPkexec(const QStringList& commandLine);

  private:
    [[nodiscard]] QStringList sudoCommandLine(const QStringList& arguments) const;

    QString helperPath_;
    QString runtimeRoot_;
    QString sudoersDirectory_;
    AdminCommandRunner runAdminCommand_;
};

}  // namespace tavigo
