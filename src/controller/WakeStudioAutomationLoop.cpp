// The automation loop: the repeating tick, rule evaluation, keep-alive pulses, and the reactions to
// the power source, waking, screen locking and URL commands.

#include <QSet>

#include "controller/WakeStudioTexts.h"
#include "controller/WakeStudioViewModel.h"
#include "core/Overloaded.h"

namespace tavigo {

namespace {

const QString kClamshell = QStringLiteral("clamshell");
const QString kLifecycle = QStringLiteral("lifecycle");

constexpr double screensaverPulseSeconds = 45;

bool isHot(WakeThermalLevel level) {
    return level == WakeThermalLevel::serious || level == WakeThermalLevel::critical;
}

// A readable form of a URL command for the log.
QString describeCommand(const WakeURLCommand& command) {
    return std::visit(
        Overloaded{
            [](const WakeURLCommand::Start& c) {
                QString text = QStringLiteral("start(") + c.mode.kindKey();
                if (const auto* duration = c.mode.as<WakeSessionMode::Duration>()) {
                    text += u' ' + QString::number(duration->seconds) + u's';
                }
                if (c.keepDisplayAwake) {
                    text += QStringLiteral(", keepDisplayAwake ") +
                            (*c.keepDisplayAwake ? QStringLiteral("true") : QStringLiteral("false"));
                }
                return text + u')';
            },
            [](const WakeURLCommand::Extend& c) {
                return QStringLiteral("extend(") + QString::number(c.seconds) + QStringLiteral("s)");
            },
            [](const WakeURLCommand::Toggle&) { return QStringLiteral("toggle"); },
            [](const WakeURLCommand::Stop&) { return QStringLiteral("stop"); },
            [](const WakeURLCommand::SleepDisplay&) { return QStringLiteral("sleepDisplay"); },
            [](const WakeURLCommand::OpenStudio&) { return QStringLiteral("openStudio"); },
        },
        command.value);
}

}  // namespace

void WakeStudioViewModel::rescheduleMainLoop() {
    const std::optional<double> interval = plannedTickInterval();
    if (!interval) {
        tickTimer_.reset();
        currentTickInterval_.reset();
        return;
    }
    if (interval == currentTickInterval_ && tickTimer_) {
        return;
    }
    currentTickInterval_ = interval;
    tickTimer_ =
        services_.clock->startRepeating(std::max(*interval, minimumTickSeconds), [this] { performTick(); });
}

void WakeStudioViewModel::performTick() {
    const QDateTime at = readClock();
    ++tickCounter_;
    const bool guardActive = isClamshellGuardActive();
    const EnvironmentSampleScope scope = plannedScope();
    const double sampleGap = (isStudioWindowVisible_ || guardActive) ? 1.5 : 4;
    if (!scope.isEmpty() && secondsBetween(lastEnvSampleAt_, at) >= sampleGap) {
        setEnvironment(services_.environment->sample(at, scope, environment_));
        lastEnvSampleAt_ = at;
    }
    const bool thirdTick = tickCounter_ % 3 == 0;
    if (guardActive) {
        watchClosedDisplayGuard();
    } else if (isStudioWindowVisible_ && thirdTick) {
        refreshKernelSleepDisabled();
    }
    if (isStudioWindowVisible_ && selectedTab_ == WakeStudioTab::inspector && thirdTick) {
        refreshSystemAssertions();
    }
    if (activeSession_) {
        handleTickOutcome(engine_.tick(at, environment_, settings_));
    }
    if (hasLiveRule()) {
        evaluateTriggersNow(at);
    }
}

void WakeStudioViewModel::watchClosedDisplayGuard() {
    if (!environment_.power.isPluggedIn) {
        handlePowerSourceChanged();
        return;
    }
    if (isHot(environment_.thermalLevel)) {
        log(QuorLogLevel::warn, kClamshell,
            QStringLiteral("Thermal level ") + enumToString(environment_.thermalLevel) +
                QStringLiteral(" while Closed-Display Mode active — cancelling"));
        deactivateClamshellGuard(ClamshellDeactivationReason::thermalGuard, true, false);
        if (activeSession_) {
            stopSession(WakeEndReason::thermalGuardrail);
        }
        return;
    }
    if (const std::optional<ClamshellDeactivationReason> exit =
            services_.clamshellGuard->pollUnexpectedExit()) {
        handleGuardExit(*exit);
    } else {
        refreshKernelSleepDisabled();
    }
}

void WakeStudioViewModel::handleGuardExit(ClamshellDeactivationReason reason) {
    setClamshellGuardState(ClamshellGuardState::inactive());
    refreshKernelSleepDisabled();
    rescheduleMainLoop();
    if (reason != ClamshellDeactivationReason::acUnplugged) {
        return;
    }
    if (activeSession_) {
        stopSession(WakeEndReason::chargerDisconnectedClamshell);
    } else {
        reportChargerUnpluggedWithoutSession();
    }
}

void WakeStudioViewModel::reportChargerUnpluggedWithoutSession() {
    const QString text = describeEndReason(WakeEndReason::chargerDisconnectedClamshell, language_);
    showToast(text, true);
    postNotification(t(QStringLiteral("Tavigo Safety Guard"), QStringLiteral("Tavigo Güvenlik Koruması")),
                     text);
}

void WakeStudioViewModel::handleTickOutcome(const WakeTickOutcome& outcome) {
    if (outcome.as<WakeTickOutcome::Active>()) {
        publishActiveSession();
        performPeriodicSessionKeepAlives(now_);
        return;
    }
    if (outcome.as<WakeTickOutcome::Idle>()) {
        publishActiveSession();
        rescheduleMainLoop();
        return;
    }
    const auto& ended = *outcome.as<WakeTickOutcome::Ended>();
    appendHistory(ended.entry);
    releaseGuardOfEndedSession(ended.reason == WakeEndReason::thermalGuardrail
                                   ? ClamshellDeactivationReason::thermalGuard
                                   : ClamshellDeactivationReason::sessionEnded);
    publishActiveSession();
    syncPowerAssertions();
    if (isStudioWindowVisible_) {
        refreshSystemAssertions();
    }
    playSound(WakeSound::sessionEnded);
    log(QuorLogLevel::info, QStringLiteral("session"),
        QStringLiteral("Session auto-ended: ") + enumToString(ended.reason));
    const QString text = describeEndReason(ended.reason, language_);
    showToast(text, ended.reason == WakeEndReason::batteryGuardrail ||
                        ended.reason == WakeEndReason::thermalGuardrail);
    postNotification(QStringLiteral("Tavigo"), text);
    rescheduleMainLoop();
}

void WakeStudioViewModel::handleWatchedProcessExit() {
    const WakeTickOutcome outcome = engine_.watchedProcessExited(readClock());
    if (outcome.as<WakeTickOutcome::Ended>()) {
        handleTickOutcome(outcome);
    }
}

void WakeStudioViewModel::evaluateTriggersNow(const QDateTime& at) {
    QHash<QUuid, QDateTime> snoozes = snoozedTriggerUntil_;
    snoozes.removeIf([&at](const auto& entry) { return !(entry.value() > at); });
    replaceSnoozes(std::move(snoozes));

    if (!settings_.triggersEnabled) {
        publish(matchedTriggerIDs_, {}, &WakeStudioViewModel::matchedTriggerIDsChanged);
        if (sessionRuleID()) {
            stopSession(WakeEndReason::triggerDeactivated);
        }
        return;
    }
    const BatteryPowerState& power = environment_.power;
    const bool batteryBlock = settings_.batteryGuardEnabled && power.hasBattery && !power.isPluggedIn &&
                              settings_.batteryGuardMinimumPercent >= power.chargePercent;
    const bool thermalBlock =
        settings_.thermalGuardEnabled && environment_.thermalLevel == WakeThermalLevel::critical;

    const WakeTriggerEvaluationResult result =
        evaluator_.evaluate(triggers_, environment_, snoozedTriggerUntil_, services_.calendar);
    publish(matchedTriggerIDs_, result.matchedRuleIDs, &WakeStudioViewModel::matchedTriggerIDsChanged);
    if (batteryBlock || thermalBlock) {
        return;
    }
    if (activeSession_ && !sessionRuleID()) {
        return;
    }
    if (!result.winningRule) {
        if (const std::optional<QUuid> ruleID = sessionRuleID()) {
            endRuleSessionIfGraceOver(*ruleID, at);
        }
        return;
    }
    applyWinningRule(*result.winningRule);
}

void WakeStudioViewModel::endRuleSessionIfGraceOver(const QUuid& ruleID, const QDateTime& at) {
    const auto rule = std::find_if(triggers_.begin(), triggers_.end(),
                                   [&](const WakeTriggerRule& candidate) { return candidate.id == ruleID; });
    if (rule != triggers_.end() && rule->deactivationDelaySeconds > 0) {
        const QDateTime graceStart = triggerDeactivationStartedAt_.value(ruleID, at);
        triggerDeactivationStartedAt_.insert(ruleID, graceStart);
        if (secondsBetween(graceStart, at) < rule->deactivationDelaySeconds) {
            return;
        }
    }
    triggerDeactivationStartedAt_.remove(ruleID);
    stopSession(WakeEndReason::triggerDeactivated);
}

void WakeStudioViewModel::applyWinningRule(const WakeTriggerRule& rule) {
    triggerDeactivationStartedAt_.remove(rule.id);
    if (sessionRuleID() == rule.id) {
        if (activeSession_->policy != rule.policy) {
            setEngineSessionPolicy(rule.policy);
        }
        return;
    }
    startSession(WakeSessionMode::indefinitely(), rule.policy,
                 WakeSessionOrigin::trigger(rule.id, rule.name));
}

void WakeStudioViewModel::performPeriodicSessionKeepAlives(const QDateTime& at) {
    if (!activeSession_ || !isAwake()) {
        return;
    }
    const WakePowerPolicy& policy = activeSession_->policy;
    if (policy.preventScreensaver &&
        secondsBetween(lastScreensaverActivityAt_, at) >= screensaverPulseSeconds) {
        services_.power->declareUserActivity(QStringLiteral("Tavigo prevent screensaver"));
        lastScreensaverActivityAt_ = at;
    }
    if (settings_.activityPulseMode != ActivityPulseMode::off &&
        services_.pulse->pulseIfNeeded(settings_.activityPulseMode, environment_.userIdleSeconds,
                                       settings_.activityPulseIdleThresholdSeconds,
                                       settings_.activityPulseIntervalSeconds, at)) {
        publish(lastActivityPulseAt_, std::optional<QDateTime>(at),
                &WakeStudioViewModel::lastActivityPulseAtChanged);
    }
    if (settings_.diskKeepAlive.isEnabled || policy.keepDisksAwake) {
        pulseDisksIfDue(at);
    }
}

void WakeStudioViewModel::pulseDisksIfDue(const QDateTime& at) {
    if (secondsBetween(lastDiskPulseAt_, at) < settings_.diskKeepAlive.intervalSeconds) {
        return;
    }
    const QStringList paths = effectiveDiskKeepAlivePaths();
    if (paths.isEmpty()) {
        // Nothing mounted: try again on the next tick.
        return;
    }
    const int touched = services_.power->pulseDisks(paths);
    publish(lastDiskPulseCount_, lastDiskPulseCount_ + touched,
            &WakeStudioViewModel::lastDiskPulseCountChanged);
    lastDiskPulseAt_ = at;
}

QStringList WakeStudioViewModel::effectiveDiskKeepAlivePaths() const {
    QStringList mounted;
    for (const MountedVolumeInfo& volume : environment_.mountedExternalVolumes) {
        mounted.append(volume.path);
    }
    const QStringList& selected = settings_.diskKeepAlive.selectedVolumePaths;
    if (selected.isEmpty()) {
        return mounted;
    }
    QStringList paths;
    for (const QString& path : selected) {
        if (mounted.contains(path)) {
            paths.append(path);
        }
    }
    return paths;
}

void WakeStudioViewModel::setStudioWindowVisible(bool visible) {
    if (visible == isStudioWindowVisible_) {
        return;
    }
    isStudioWindowVisible_ = visible;
    if (visible) {
        refreshEnvironmentAndAssertions();
        refreshClamshellAuthorizationStatus();
    }
    rescheduleMainLoop();
}

void WakeStudioViewModel::setPopoverVisible(bool visible) {
    if (visible == isPopoverVisible_) {
        return;
    }
    isPopoverVisible_ = visible;
    if (visible) {
        sampleEnvironment(EnvironmentSampleScope::powerAndThermal());
    }
    rescheduleMainLoop();
}

void WakeStudioViewModel::handlePowerSourceChanged() {
    sampleEnvironment(EnvironmentSampleScope::powerAndThermal());
    refreshKernelSleepDisabled();
    if (clamshellGuardState_ != ClamshellGuardState::inactive() && !environment_.power.isPluggedIn) {
        log(QuorLogLevel::warn, kClamshell,
            QStringLiteral(
                "AC power disconnected while Closed-Display Mode was active — cancelling immediately"));
        deactivateClamshellGuard(ClamshellDeactivationReason::acUnplugged, true, false);
        if (activeSession_) {
            stopSession(WakeEndReason::chargerDisconnectedClamshell);
        } else {
            reportChargerUnpluggedWithoutSession();
        }
        return;
    }
    if (environment_.power.isPluggedIn && activeSession_ && isClamshellPreferenceEnabled() &&
        clamshellGuardState_ == ClamshellGuardState::inactive()) {
        activateClamshellForActiveSessionIfEligible();
    }
    if (hasLiveRule()) {
        evaluateTriggersNow(now_);
    }
}

void WakeStudioViewModel::handleSystemDidWake() {
    sampleEnvironment(EnvironmentSampleScope::all());
    log(QuorLogLevel::info, kLifecycle,
        QStringLiteral("System woke from sleep — refreshing active session & triggers"));
    if (activeSession_) {
        const WakeTickOutcome outcome = engine_.tick(now_, environment_, settings_);
        if (const auto* ended = outcome.as<WakeTickOutcome::Ended>()) {
            appendHistory(ended->entry);
            releaseGuardOfEndedSession(ClamshellDeactivationReason::sessionEnded);
            publishActiveSession();
            syncPowerAssertions();
            showToast(describeEndReason(ended->reason, language_), false);
        } else {
            publishActiveSession();
            syncPowerAssertions();
            if (isClamshellPreferenceEnabled()) {
                activateClamshellForActiveSessionIfEligible();
            }
        }
    }
    evaluateTriggersNow(now_);
    refreshSystemAssertions();
}

void WakeStudioViewModel::handleScreenLockChanged(bool locked) {
    publish(isScreenLocked_, locked, &WakeStudioViewModel::screenLockedChanged);
    if (!settings_.pauseSessionWhenScreenLocked) {
        return;
    }
    syncPowerAssertions();
    log(QuorLogLevel::info, kLifecycle,
        locked ? QStringLiteral("Screen locked — paused sleep inhibitors per setting")
               : QStringLiteral("Screen unlocked — resumed sleep inhibitors"));
}

void WakeStudioViewModel::handleURLCommand(const WakeURLCommand& command) {
    log(QuorLogLevel::info, QStringLiteral("automation"),
        QStringLiteral("Executing tavigo:// command: ") + describeCommand(command));
    std::visit(Overloaded{
                   [this](const WakeURLCommand::Start& c) {
                       WakePowerPolicy policy = settings_.defaultPolicy;
                       policy.keepDisplayAwake = c.keepDisplayAwake.value_or(policy.keepDisplayAwake);
                       startSession(c.mode, policy, WakeSessionOrigin::manual());
                   },
                   [this](const WakeURLCommand::Extend& c) {
                       if (activeSession_) {
                           extendActiveSession(c.seconds);
                       } else {
                           startSession(WakeSessionMode::duration(c.seconds), std::nullopt,
                                        WakeSessionOrigin::manual());
                       }
                   },
                   [this](const WakeURLCommand::Toggle&) { toggleQuickAwake(); },
                   [this](const WakeURLCommand::Stop&) {
                       if (activeSession_) {
                           stopSession(WakeEndReason::manualStop);
                       }
                   },
                   [this](const WakeURLCommand::SleepDisplay&) { sleepDisplayKeepSystemAwake(); },
                   [this](const WakeURLCommand::OpenStudio&) { emit openStudioRequested(); },
               },
               command.value);
}

}  // namespace tavigo
