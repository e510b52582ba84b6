#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "core/Result.h"
#include "core/model/BatteryPowerState.h"
#include "core/model/WakeThermalLevel.h"
#include "kit/logging/QuorAppLogger.h"
#include "platform/clamshell/ChildProcess.h"
#include "platform/clamshell/ClamshellActivationOutcome.h"
#include "platform/clamshell/ClamshellAuthorizationInstaller.h"
#include "platform/clamshell/ClamshellDeactivationReason.h"
#include "platform/clamshell/ClamshellEligibility.h"
#include "platform/clamshell/SerialWorkQueue.h"

namespace tavigo {

// Runs closed-display guard sessions: the root helper, started through `sudo -n` with the app's pid
// and a fresh session id, holds logind's lid-switch lock until it is stopped, the app is gone or the
// adapter is unplugged. The service starts such a session and confirms that it came up, stops it,
// notices when it ended on its own, and can end every guard as a last resort.
//
// Blocking work (the helper, the administrator step) runs one job at a time on the service's own
// worker thread; `activate`, the authorization calls and `forceRestoreNormalSleep` block their caller
// until that job has run, so call them off the GUI thread. The session fields are under one lock.
class ClamshellGuardService {
  public:
    // The "who" of the guard's logind inhibitor, as the helper sets it.
    static inline const QString guardInhibitorWho = QStringLiteral("Tavigo Closed-Display Guard");

    // `systemBus` is where logind is asked for its inhibitors; `userName` is the account the
    // authorization is installed for; `logger`, when given, receives the guard's starts, failures and
    // stops under "clamshell".
    ClamshellGuardService(ClamshellAuthorizationInstaller installer, QDBusConnection systemBus,
                          QString userName, QuorAppLogger* logger = nullptr);
    // Stops a held session with "parent_exited".
    ~ClamshellGuardService();
    ClamshellGuardService(const ClamshellGuardService&) = delete;
    ClamshellGuardService& operator=(const ClamshellGuardService&) = delete;

    // The login name of the user this process runs as.
    static QString currentUserName();

    static ClamshellEligibility evaluateEligibility(const BatteryPowerState& power, WakeThermalLevel thermal);
    // True while logind holds a lid-switch block inhibitor taken by root under a Tavigo guard's name.
    // Other holders (a desktop's power daemon keeps one while docked) do not count: "restore" could
    // never clear them; nor does a user's process that merely borrows the guard's name.
    [[nodiscard]] bool isKernelSleepDisabled() const;
    // The guard script built into the executable (a Qt resource path). Installing with no script
    // location uses it; other locations serve tests only.
    [[nodiscard]] std::optional<QString> bundledGuardScriptURL() const;
    [[nodiscard]] bool hasActiveGuardSession() const;
    [[nodiscard]] ClamshellAuthorizationStatus authorizationStatus() const;
    [[nodiscard]] const ClamshellAuthorizationInstaller& installer() const { return installer_; }

    ClamshellAuthorizationResult installPersistentAuthorization(const std::optional<QString>& scriptURL);
    ClamshellAuthorizationResult revokePersistentAuthorization();
    // Starts a guard session for `parentPID`; waits up to 2.5 s for the guard to confirm (plus any
    // administrator dialog when `allowAdminPrompt` lets it install the authorization first).
    Result<ClamshellActivationOutcome, ClamshellActivationError> activate(
        const std::optional<QString>& scriptURL, int parentPID, bool allowAdminPrompt);
    // Clears the session at once and stops the guard on the worker; `completion` runs after the stop
    // (on the worker), or at once on the caller's thread when no session was held.
    void requestStop(ClamshellDeactivationReason reason, std::function<void()> completion = {});
    void requestStopSynchronously(ClamshellDeactivationReason reason);
    // Called on each tick while a session should run: the reason the guard ended on its own, if it did.
    std::optional<ClamshellDeactivationReason> pollUnexpectedExit();
    // Ends every guard; true when logind no longer holds a guard's lid-switch lock afterwards.
    bool forceRestoreNormalSleep();

  private:
    struct GuardSession {
        QString id;
        std::shared_ptr<ChildProcess> process;
        std::optional<int> guardPID;
    };

    std::optional<GuardSession> takeActiveSession();
    void clearSessionIfCurrent(const QString& id);
    // Forgets a session that ended on its own and has its folder removed on the worker.
    ClamshellDeactivationReason discardEndedSession(const GuardSession& session,
                                                    ClamshellDeactivationReason reason);
    void stopSession(const GuardSession& session, ClamshellDeactivationReason reason) const;
    void stopHeldSession();
    Result<ClamshellActivationOutcome, ClamshellActivationError> activateOnWorker(
        const std::optional<QString>& scriptURL, int parentPID, bool allowAdminPrompt);
    Result<ClamshellActivationOutcome, ClamshellActivationError> awaitGuard(GuardSession session,
                                                                            bool authorizedJustNow);
    // Stops a session that failed to start after its reason was read, so that its folder goes.
    Result<ClamshellActivationOutcome, ClamshellActivationError> discardFailedSession(
        const GuardSession& session,
        Result<ClamshellActivationOutcome, ClamshellActivationError> failure) const;
    ClamshellAuthorizationResult installOnWorker(const std::optional<QString>& scriptURL) const;
    [[nodiscard]] QString controlFile(const QString& sessionID, const QString& name) const;
    [[nodiscard]] bool waitUntilSleepRestored() const;
    void log(QuorLogLevel level, const QString& message) const;

    ClamshellAuthorizationInstaller installer_;
    QDBusConnection systemBus_;
    QString userName_;
    QuorAppLogger* logger_;

    mutable std::mutex lock_;
    std::optional<GuardSession> activeSession_;

    SerialWorkQueue operationQueue_;
};

}  // namespace tavigo
