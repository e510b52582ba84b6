#pragma once

#include <functional>
#include <optional>

#include "core/Result.h"
#include "platform/clamshell/ClamshellActivationOutcome.h"
#include "platform/clamshell/ClamshellAuthorizationInstaller.h"
#include "platform/clamshell/ClamshellAuthorizationStatus.h"
#include "platform/clamshell/ClamshellDeactivationReason.h"

namespace tavigo {

// The closed-display guard and its authorization (`ClamshellGuardService` on this machine). The
// calls that start a process or an administrator dialog block; the controller makes them off its
// thread.
class WakeClamshellGuard {
  public:
    virtual ~WakeClamshellGuard() = default;

    virtual Result<ClamshellActivationOutcome, ClamshellActivationError> activate(int parentPID,
                                                                                  bool allowAdminPrompt) = 0;
    // `completion` runs on any thread once the guard has stopped.
    virtual void requestStop(ClamshellDeactivationReason reason, std::function<void()> completion) = 0;
    virtual void requestStopSynchronously(ClamshellDeactivationReason reason) = 0;
    virtual ClamshellAuthorizationResult installPersistentAuthorization() = 0;
    virtual ClamshellAuthorizationResult revokePersistentAuthorization() = 0;
    virtual bool forceRestoreNormalSleep() = 0;

    [[nodiscard]] virtual ClamshellAuthorizationStatus authorizationStatus() const = 0;
    [[nodiscard]] virtual bool isKernelSleepDisabled() const = 0;
    [[nodiscard]] virtual bool hasActiveGuardSession() const = 0;
    virtual std::optional<ClamshellDeactivationReason> pollUnexpectedExit() = 0;
};

}  // namespace tavigo
