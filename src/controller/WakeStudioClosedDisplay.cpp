// Closed-display mode: when the lid guard is engaged and released, the safety conditions it keeps
// (a laptop, on its charger, not hot, with a session running), the user's preference and the
// authorization that lets the guard start without a password.

#include "controller/WakeStudioViewModel.h"
#include "core/Overloaded.h"

namespace tavigo {

namespace {

const QString kClamshell = QStringLiteral("clamshell");

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The error with its message, for log lines.
QString describeError(const ClamshellActivationError& error) {
    return std::visit(
        Overloaded{
            [](const ClamshellActivationError::ControlDirectoryFailed& e) {
                return QStringLiteral("controlDirectoryFailed: ") + e.message;
            },
            [](const ClamshellActivationError::AuthorizationFailed& e) {
                return QStringLiteral("authorizationFailed: ") + e.message;
            },
            [](const ClamshellActivationError::GuardFailedToStart& e) {
                return QStringLiteral("guardFailedToStart: ") + e.message;
            },
            [](const ClamshellActivationError::GuardScriptMissing&) {
                return QStringLiteral("guardScriptMissing");
            },
            [](const ClamshellActivationError::UserCancelled&) { return QStringLiteral("userCancelled"); },
            [](const ClamshellActivationError::AuthorizationRequired&) {
                return QStringLiteral("authorizationRequired");
            },
            [](const ClamshellActivationError::NoACPower&) { return QStringLiteral("noACPower"); },
        },
        error.value);
}

// The message of the errors that carry one.
std::optional<QString> errorMessage(const ClamshellActivationError& error) {
    if (const auto* e = std::get_if<ClamshellActivationError::ControlDirectoryFailed>(&error.value)) {
        return e->message;
    }
    if (const auto* e = std::get_if<ClamshellActivationError::AuthorizationFailed>(&error.value)) {
        return e->message;
    }
    if (const auto* e = std::get_if<ClamshellActivationError::GuardFailedToStart>(&error.value)) {
        return e->message;
    }
    return std::nullopt;
}

template <class Case>
bool is(const ClamshellActivationError& error) {
    return std::holds_alternative<Case>(error.value);
}

bool isHot(WakeThermalLevel level) {
    return level == WakeThermalLevel::serious || level == WakeThermalLevel::critical;
}

struct ActivationAnswer {
    Result<ClamshellActivationOutcome, ClamshellActivationError> result;
    ClamshellAuthorizationStatus status;
};

struct AuthorizationAnswer {
    ClamshellAuthorizationResult result;
    ClamshellAuthorizationStatus status;
    bool kernelSleepDisabled{};
};

}  // namespace

void WakeStudioViewModel::setClamshellPreference(bool enabled) {
    WakeSettings settings = settings_;
    settings.defaultPolicy.allowClosedDisplayMode = enabled;
    replaceSettings(settings);
}

void WakeStudioViewModel::setClosedDisplayMode(bool enabled) {
    if (!enabled) {
        const bool wasOn = isClamshellPreferenceEnabled();
        const bool needStop = clamshellGuardState_ != ClamshellGuardState::inactive() ||
                              services_.clamshellGuard->hasActiveGuardSession();
        setClamshellPreference(false);
        persist();
        if (needStop) {
            deactivateClamshellGuard(ClamshellDeactivationReason::userStopped, false, true);
        } else if (wasOn) {
            showToast(t(QStringLiteral("Closed-Display Mode preference turned off"),
                        QStringLiteral("Kapalı Kapak Modu tercihi kapatıldı")),
                      false);
        }
        return;
    }
    sampleEnvironment(EnvironmentSampleScope::powerAndThermal());
    const BatteryPowerState& power = environment_.power;
    if (!power.hasBattery) {
        showToast(t(QStringLiteral("Desktop computers do not require Closed-Display Mode"),
                    QStringLiteral("Masaüstü bilgisayarda kapak bulunmuyor")),
                  false);
        return;
    }
    if (!power.isPluggedIn) {
        if (!isClamshellAuthorizationRemembered()) {
            showToast(
                t(QStringLiteral(
                      "Connect AC charger first — Closed-Display Mode is blocked on battery for safety"),
                  QStringLiteral(
                      "Önce şarjı takın — Kapalı Kapak Modu pil güvenliği için şarj takılı değilken "
                      "açılamaz")),
                true);
            return;
        }
        // Remembered for later: the guard starts once the charger is connected.
        setClamshellPreference(true);
        if (engine_.activeSession()) {
            WakePowerPolicy policy = engine_.activeSession()->policy;
            policy.allowClosedDisplayMode = true;
            setEngineSessionPolicy(policy);
        }
        persist();
        showToast(t(QStringLiteral(
                        "Closed-Display preference saved — will activate automatically only on AC power"),
                    QStringLiteral(
                        "Kapalı Kapak tercihi kaydedildi — güvenlik için yalnızca şarj takılıyken devreye "
                        "girer")),
                  false);
        return;
    }
    if (isHot(environment_.thermalLevel)) {
        showToast(
            t(QStringLiteral("Computer is too warm — Closed-Display Mode is blocked for thermal safety"),
              QStringLiteral("Cihaz sıcaklığı yüksek — Kapalı Kapak Modu termal güvenlik için engellendi")),
            true);
        return;
    }
    const bool previous = isClamshellPreferenceEnabled();
    setClamshellPreference(true);
    persist();
    if (clamshellGuardState_ == ClamshellGuardState::inactive()) {
        startClamshellActivation({true, true, false, previous});
    }
}

void WakeStudioViewModel::activateClamshellForActiveSessionIfEligible() {
    if (!activeSession_ || !isClamshellPreferenceEnabled() ||
        clamshellGuardState_ != ClamshellGuardState::inactive()) {
        return;
    }
    sampleEnvironment(EnvironmentSampleScope::powerAndThermal());
    if (!isSafeForClosedDisplay()) {
        return;
    }
    startClamshellActivation({false, false, true, std::nullopt});
}

bool WakeStudioViewModel::isSafeForClosedDisplay() const {
    return environment_.power.hasBattery && environment_.power.isPluggedIn &&
           !isHot(environment_.thermalLevel);
}

void WakeStudioViewModel::startClamshellActivation(const ClamshellActivationRequest& request) {
    setClamshellGuardState(ClamshellGuardState::activating());
    WakeClamshellGuard* guard = services_.clamshellGuard.get();
    const int processID = services_.processID;
    runInBackground(
        [guard, processID, allowPrompt = request.allowAdminPrompt] {
            auto result = guard->activate(processID, allowPrompt);
            return ActivationAnswer{std::move(result), guard->authorizationStatus()};
        },
        [this, request](ActivationAnswer answer) {
            setClamshellAuthorizationStatus(answer.status);
            finishClamshellActivation(request, answer.result);
        });
}

void WakeStudioViewModel::finishClamshellActivation(
    const ClamshellActivationRequest& request,
    const Result<ClamshellActivationOutcome, ClamshellActivationError>& result) {
    if (!result) {
        reportClamshellActivationError(request, result.error());
        return;
    }
    // Things may have changed while the guard came up: keep it only if it is still allowed.
    sampleEnvironment(EnvironmentSampleScope::powerAndThermal());
    const bool abandoned =
        (!request.startSessionIfNeeded && !activeSession_) || !isClamshellPreferenceEnabled();
    const bool pluggedIn = environment_.power.isPluggedIn;
    const bool hot = isHot(environment_.thermalLevel);
    if (!abandoned && pluggedIn && !hot) {
        engageClamshellGuard(request, *result);
        return;
    }
    ClamshellDeactivationReason reason = ClamshellDeactivationReason::userStopped;
    if (!pluggedIn) {
        reason = ClamshellDeactivationReason::acUnplugged;
    } else if (hot) {
        reason = ClamshellDeactivationReason::thermalGuard;
    } else if (isClamshellPreferenceEnabled()) {
        reason = ClamshellDeactivationReason::sessionEnded;
    }
    setClamshellGuardState(ClamshellGuardState::inactive());
    requestGuardStop(reason);
    rescheduleMainLoop();
    if (!pluggedIn) {
        showToast(t(QStringLiteral("Charger unplugged — Closed-Display Mode cancelled immediately"),
                    QStringLiteral("Şarj çıkarıldı — Kapalı Kapak Modu anında iptal edildi")),
                  true);
    }
}

void WakeStudioViewModel::engageClamshellGuard(const ClamshellActivationRequest& request,
                                               const ClamshellActivationOutcome& outcome) {
    setClamshellGuardState(ClamshellGuardState::active(outcome.guardPID));
    setKernelSleepDisabled(true);
    if (!activeSession_) {
        WakePowerPolicy policy = settings_.defaultPolicy;
        policy.allowClosedDisplayMode = true;
        startSession(settings_.defaultQuickSessionMode(), policy, WakeSessionOrigin::manual());
    } else {
        updateActivePolicy([](WakePowerPolicy& policy) { policy.allowClosedDisplayMode = true; });
    }
    rescheduleMainLoop();
    const QString pid = outcome.guardPID ? QString::number(*outcome.guardPID) : QStringLiteral("unknown");
    log(QuorLogLevel::info, kClamshell,
        QStringLiteral("Fail-safe Closed-Display Mode enabled (AC-only guard PID=") + pid +
            QStringLiteral(", authorizedJustNow=") + boolText(outcome.authorizedJustNow) +
            QStringLiteral(", auto=") + boolText(!request.allowAdminPrompt) + u')');
    if (request.silent) {
        return;
    }
    showToast(outcome.authorizedJustNow
                  ? t(QStringLiteral("Closed-Display Mode active · Preference & permission remembered"),
                      QStringLiteral("Kapalı Kapak Modu aktif · Tercih ve yetki hatırlandı"))
                  : t(QStringLiteral("Closed-Display Mode active (auto-cancels if charger unplugs)"),
                      QStringLiteral("Kapalı Kapak Modu aktif (şarj çıkınca anında iptal olur)")),
              false);
}

void WakeStudioViewModel::reportClamshellActivationError(const ClamshellActivationRequest& request,
                                                         const ClamshellActivationError& error) {
    setClamshellGuardState(ClamshellGuardState::inactive());
    refreshKernelSleepDisabled();
    rescheduleMainLoop();
    if (const std::optional<QString> message = errorMessage(error)) {
        log(QuorLogLevel::error, kClamshell,
            QStringLiteral("Closed-Display Mode activation failed: ") + *message);
        if (!request.silent) {
            showToast(t(QStringLiteral("Could not enable Closed-Display Mode"),
                        QStringLiteral("Kapalı Kapak Modu başlatılamadı")),
                      true);
        }
    } else if (is<ClamshellActivationError::GuardScriptMissing>(error)) {
        showGuardHelperMissing();
    } else if (is<ClamshellActivationError::UserCancelled>(error)) {
        if (request.revertPreferenceOnCancel) {
            setClamshellPreference(*request.revertPreferenceOnCancel);
            persist();
        }
    } else if (is<ClamshellActivationError::NoACPower>(error) && !request.silent) {
        showToast(t(QStringLiteral("AC charger required for Closed-Display Mode"),
                    QStringLiteral("Kapalı Kapak Modu için şarj takılı olmalı")),
                  true);
    }
}

void WakeStudioViewModel::deactivateClamshellGuard(ClamshellDeactivationReason reason, bool silent,
                                                   bool clearPreference) {
    if (clearPreference && isClamshellPreferenceEnabled()) {
        setClamshellPreference(false);
        persist();
    }
    if (clamshellGuardState_ == ClamshellGuardState::inactive() &&
        !services_.clamshellGuard->hasActiveGuardSession()) {
        return;
    }
    setClamshellGuardState(ClamshellGuardState::inactive());
    if (clearPreference) {
        turnOffSessionClosedDisplay();
    }
    rescheduleMainLoop();
    log(QuorLogLevel::info, kClamshell,
        QStringLiteral("Fail-safe Closed-Display Mode stopped (reason: ") + enumToString(reason) +
            QStringLiteral(", clearPreference: ") + boolText(clearPreference) + u')');
    if (!silent) {
        showToast(t(QStringLiteral("Closed-Display Mode turned off — normal lid sleep restored"),
                    QStringLiteral("Kapalı Kapak Modu kapatıldı — normal kapak uykusu geri yüklendi")),
                  false);
    }
    requestGuardStop(reason);
}

void WakeStudioViewModel::releaseGuardOfEndedSession(ClamshellDeactivationReason reason) {
    if (clamshellGuardState_ != ClamshellGuardState::inactive() ||
        services_.clamshellGuard->hasActiveGuardSession()) {
        deactivateClamshellGuard(reason, true, false);
    }
}

void WakeStudioViewModel::turnOffSessionClosedDisplay() {
    const std::optional<ActiveWakeSession>& session = engine_.activeSession();
    if (session && session->policy.allowClosedDisplayMode) {
        WakePowerPolicy policy = session->policy;
        policy.allowClosedDisplayMode = false;
        setEngineSessionPolicy(policy);
    }
}

// The published state is inactive at once; the lid-switch flag follows when the guard has stopped.
void WakeStudioViewModel::requestGuardStop(ClamshellDeactivationReason reason) {
    const QPointer<WakeStudioViewModel> self(this);
    services_.clamshellGuard->requestStop(reason, [self] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) {
                    self->refreshKernelSleepDisabled();
                }
            },
            Qt::QueuedConnection);
    });
}

void WakeStudioViewModel::refreshKernelSleepDisabled() {
    setKernelSleepDisabled(services_.clamshellGuard->isKernelSleepDisabled());
}

void WakeStudioViewModel::refreshClamshellAuthorizationStatus() {
    WakeClamshellGuard* guard = services_.clamshellGuard.get();
    runInBackground([guard] { return guard->authorizationStatus(); },
                    [this](ClamshellAuthorizationStatus status) {
                        setClamshellAuthorizationStatus(status);
                        if (status.isAuthorized() && activeSession_ && isClamshellPreferenceEnabled()) {
                            activateClamshellForActiveSessionIfEligible();
                        }
                    });
}

void WakeStudioViewModel::authorizeClamshellPermissionNow() {
    if (!beginAuthorizationChange()) {
        return;
    }
    WakeClamshellGuard* guard = services_.clamshellGuard.get();
    runInBackground(
        [guard] {
            auto result = guard->installPersistentAuthorization();
            return AuthorizationAnswer{std::move(result), guard->authorizationStatus()};
        },
        [this](const AuthorizationAnswer& answer) {
            setUpdatingClamshellAuthorization(false);
            setClamshellAuthorizationStatus(answer.status);
            if (!answer.result) {
                reportAuthorizationError(answer.result.error(),
                                         QStringLiteral("Persistent Closed-Display authorization failed: "),
                                         t(QStringLiteral("Could not authorize Closed-Display helper"),
                                           QStringLiteral("Kapalı Kapak yetkisi kaydedilemedi")));
                return;
            }
            log(QuorLogLevel::info, kClamshell,
                QStringLiteral("Persistent Closed-Display Mode helper authorized and remembered"));
            showToast(t(QStringLiteral("Closed-Display permission remembered — no password needed next time"),
                        QStringLiteral("Kapalı Kapak yetkisi hatırlandı — bir daha parola istenmeyecek")),
                      false);
            if (activeSession_ && isClamshellPreferenceEnabled()) {
                activateClamshellForActiveSessionIfEligible();
            }
        });
}

void WakeStudioViewModel::revokeClamshellAuthorization() {
    if (!beginAuthorizationChange()) {
        return;
    }
    WakeClamshellGuard* guard = services_.clamshellGuard.get();
    runInBackground(
        [guard] {
            auto result = guard->revokePersistentAuthorization();
            return AuthorizationAnswer{std::move(result), guard->authorizationStatus(),
                                       guard->isKernelSleepDisabled()};
        },
        [this](const AuthorizationAnswer& answer) {
            setUpdatingClamshellAuthorization(false);
            setClamshellAuthorizationStatus(answer.status);
            setKernelSleepDisabled(answer.kernelSleepDisabled);
            if (!answer.result) {
                reportAuthorizationError(answer.result.error(),
                                         QStringLiteral("Failed to revoke Closed-Display authorization: "),
                                         t(QStringLiteral("Could not revoke Closed-Display permission"),
                                           QStringLiteral("Kapalı Kapak yetkisi kaldırılamadı")));
                return;
            }
            setClamshellGuardState(ClamshellGuardState::inactive());
            setClamshellPreference(false);
            turnOffSessionClosedDisplay();
            persist();
            log(QuorLogLevel::info, kClamshell,
                QStringLiteral("Revoked persistent Closed-Display Mode authorization"));
            showToast(
                t(QStringLiteral("Closed-Display permission revoked — next use will request admin approval"),
                  QStringLiteral("Kapalı Kapak yetkisi kaldırıldı — bir sonraki kullanımda tekrar onay "
                                 "istenecek")),
                false);
        });
}

// One authorize or revoke request at a time: false while one runs.
bool WakeStudioViewModel::beginAuthorizationChange() {
    if (isUpdatingClamshellAuthorization_) {
        return false;
    }
    setUpdatingClamshellAuthorization(true);
    return true;
}

// A cancelled dialog is no error; a missing helper script has its own toast.
void WakeStudioViewModel::reportAuthorizationError(const ClamshellActivationError& error,
                                                   const QString& logPrefix, const QString& toast) {
    if (is<ClamshellActivationError::UserCancelled>(error)) {
        return;
    }
    if (is<ClamshellActivationError::GuardScriptMissing>(error)) {
        showGuardHelperMissing();
        return;
    }
    log(QuorLogLevel::error, kClamshell, logPrefix + describeError(error));
    showToast(toast, true);
}

void WakeStudioViewModel::showGuardHelperMissing() {
    showToast(t(QStringLiteral("Guard helper missing in app resources"),
                QStringLiteral("Kapalı kapak koruma betiği bulunamadı")),
              true);
}

void WakeStudioViewModel::restoreNormalKernelSleep() {
    WakeClamshellGuard* guard = services_.clamshellGuard.get();
    runInBackground(
        [guard] {
            guard->forceRestoreNormalSleep();
            return guard->isKernelSleepDisabled();
        },
        [this](bool stillDisabled) {
            setClamshellGuardState(ClamshellGuardState::inactive());
            setKernelSleepDisabled(stillDisabled);
            rescheduleMainLoop();
            // The helper's own answer is not trusted: only a flag read back clear counts as restored.
            if (!stillDisabled) {
                showToast(t(QStringLiteral("Normal system sleep restored"),
                            QStringLiteral("Normal sistem uykusu geri yüklendi")),
                          false);
            } else {
                showToast(t(QStringLiteral("Could not restore sleep setting"),
                            QStringLiteral("Uyku ayarı geri yüklenemedi")),
                          true);
            }
        });
}

}  // namespace tavigo
