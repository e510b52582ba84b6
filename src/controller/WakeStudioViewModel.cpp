#include "controller/WakeStudioViewModel.h"

#include "controller/WakeStudioTexts.h"
#include "core/engine/WakeSamplingPolicy.h"
#include "kit/localization/QuorLocalizationStore.h"
#include "platform/clamshell/ClamshellGuardService.h"

namespace tavigo {

namespace {

const QString kStorage = QStringLiteral("storage");

QDateTime distantPast() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

WakePersistenceStore makeStore(const WakeStudioServices& services) {
    QuorAppLogger* logger = services.logger;
    WakeClock* clock = services.clock.get();
    return WakePersistenceStore(
        services.stateFilePath, WakeStudioViewModel::maxHistoryEntries,
        [logger](const QString& message) { logger->warn(message, kStorage); },
        [clock] { return clock->now(); });
}

QuorLanguage initialLanguage(const QuorLanguagePreference* preference) {
    return preference != nullptr ? preference->current() : quorSystemResolvedLanguage();
}

}  // namespace

WakeStudioViewModel::WakeStudioViewModel(WakeStudioServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      engine_(std::nullopt, 1.0),
      store_(makeStore(services_)),
      language_(initialLanguage(services_.languagePreference)),
      now_(services_.clock->now()),
      launchAtLogin_(services_.launchAtLogin && services_.launchAtLogin->isEnabled()),
      lastEnvSampleAt_(distantPast()),
      lastQuickToggleAt_(distantPast()),
      lastScreensaverActivityAt_(distantPast()),
      lastDiskPulseAt_(distantPast()) {
    environment_.timestamp = now_;

    const WakePersistedState state = store_.load(language_ == QuorLanguage::tr);
    settings_ = state.settings;
    triggers_ = state.triggers;
    history_ = state.history;
    quickPresets_ = state.quickPresets;

    const EnvironmentSampleScope firstScope =
        WakeSamplingPolicy::requiredScope(!settings_.startInMenuBarOnly, false, std::nullopt, triggers_,
                                          settings_, false)
            .united(EnvironmentSampleScope::powerAndThermal());
    environment_ = services_.environment->sample(now_, firstScope, std::nullopt);
    kernelSleepDisabled_ = services_.clamshellGuard->isKernelSleepDisabled();
    lastEnvSampleAt_ = now_;

    refreshClamshellAuthorizationStatus();
    registerGlobalHotkeys();

    const QPointer<WakeStudioViewModel> self(this);
    if (services_.screenLock) {
        // Lock changes are handled after the event that brought them, never inside it.
        services_.screenLock->start([self](bool locked) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, locked] {
                    if (self) {
                        self->handleScreenLockChanged(locked);
                    }
                },
                Qt::QueuedConnection);
        });
    }
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &WakeStudioViewModel::handleApplicationWillTerminate);
    }
    if (services_.powerSourceObserver) {
        services_.powerSourceObserver->start([self] {
            if (self) {
                self->handlePowerSourceChanged();
            }
        });
    }

    if (settings_.startSessionOnLaunch) {
        startSession(WakeSessionMode::indefinitely(), settings_.defaultPolicy,
                     WakeSessionOrigin::launchDefault());
    } else {
        rescheduleMainLoop();
    }
}

WakeStudioViewModel::~WakeStudioViewModel() {
    tickTimer_.reset();
    services_.clamshellGuard->requestStopSynchronously(ClamshellDeactivationReason::parentExited);
    services_.power->releaseAll();
}

// Ctrl+Alt+W toggles, Ctrl+Alt+S asks for the studio, Ctrl+Alt+Shift+D sleeps the display. An action
// that arrives after the controller is gone does nothing.
void WakeStudioViewModel::registerGlobalHotkeys() {
    if (!services_.hotkeys) {
        return;
    }
    const QPointer<WakeStudioViewModel> self(this);
    QuorGlobalHotkeyManager& hotkeys = *services_.hotkeys;
    hotkeys.registerHotkey({13, QuorHotkeyDescriptor::cmdOptionFlag}, [self] {
        if (self) {
            self->toggleQuickAwake();
        }
    });
    hotkeys.registerHotkey({1, QuorHotkeyDescriptor::cmdOptionFlag}, [self] {
        if (self) {
            emit self->openStudioRequested();
        }
    });
    hotkeys.registerHotkey({2, QuorHotkeyDescriptor::cmdOptionFlag | QuorHotkeyDescriptor::shiftModifier},
                           [self] {
                               if (self) {
                                   self->sleepDisplayKeepSystemAwake();
                               }
                           });
}

bool WakeStudioViewModel::isAwake() const {
    return activeSession_.has_value() && !isPausedByLock();
}

bool WakeStudioViewModel::isClamshellGuardActive() const {
    return std::holds_alternative<ClamshellGuardState::Active>(clamshellGuardState_.value);
}

std::optional<QString> WakeStudioViewModel::menuBarStatusLabel() const {
    if (!settings_.showCountdownInMenuBar || !activeSession_ || isPausedByLock()) {
        return std::nullopt;
    }
    return compactSessionLabel(activeSession_->mode, activeSession_->endsAt, now_, language_);
}

WakeStatisticsSummary WakeStudioViewModel::statistics() const {
    return WakeSessionEngine::computeStatistics(history_, activeSession_, now_, 14, services_.calendar);
}

ClamshellEligibility WakeStudioViewModel::clamshellEligibility() const {
    return ClamshellGuardService::evaluateEligibility(environment_.power, environment_.thermalLevel);
}

bool WakeStudioViewModel::isClamshellPreferenceEnabled() const {
    return settings_.defaultPolicy.allowClosedDisplayMode;
}

bool WakeStudioViewModel::isClamshellToggleOn() const {
    return isClamshellPreferenceEnabled() || clamshellGuardState_ != ClamshellGuardState::inactive();
}

bool WakeStudioViewModel::isClamshellAuthorizationRemembered() const {
    return clamshellAuthorizationStatus_.isAuthorized();
}

void WakeStudioViewModel::setSelectedTab(WakeStudioTab tab) {
    publish(selectedTab_, tab, &WakeStudioViewModel::selectedTabChanged);
}

QDateTime WakeStudioViewModel::readClock() {
    now_ = services_.clock->now();
    emit nowChanged();
    return now_;
}

QString WakeStudioViewModel::t(const QString& en, const QString& tr) const {
    return quorText(en, tr, language_);
}

void WakeStudioViewModel::log(QuorLogLevel level, const QString& category, const QString& message) {
    services_.logger->log(level, category, message);
}

void WakeStudioViewModel::persist() {
    const WakePersistedState state{WakePersistedState::currentSchemaVersion, settings_, triggers_, history_,
                                   quickPresets_};
    const WakeSaveResult saved = store_.save(state);
    if (saved.status == WakeSaveStatus::failed) {
        log(QuorLogLevel::error, kStorage,
            QStringLiteral("Failed to persist Tavigo state: ") + saved.problem);
    } else if (saved.status == WakeSaveStatus::savedDurabilityUnconfirmed) {
        // The file holds the new state; only the flush of its folder failed.
        log(QuorLogLevel::warn, kStorage,
            QStringLiteral("Tavigo state saved but not confirmed on disk: ") + saved.problem);
    }
    rescheduleMainLoop();
}

void WakeStudioViewModel::appendHistory(const WakeSessionHistoryEntry& entry) {
    history_.insert(history_.begin(), entry);
    if (history_.size() > static_cast<std::size_t>(maxHistoryEntries)) {
        history_.resize(maxHistoryEntries);
    }
    emit historyChanged();
    persist();
}

void WakeStudioViewModel::syncPowerAssertions() {
    HeldAssertionStatus status;
    if (activeSession_ && !isPausedByLock()) {
        status =
            services_.power->apply(activeSession_->policy, QStringLiteral("Tavigo — ") +
                                                               describeMode(activeSession_->mode, language_));
    } else {
        status = services_.power->apply(std::nullopt, QString());
    }
    publish(assertionStatus_, status, &WakeStudioViewModel::assertionStatusChanged);
}

void WakeStudioViewModel::showToast(const QString& message, bool isError) {
    toastClearTimer_.reset();
    publish(toastMessage_, std::optional<QString>(message), &WakeStudioViewModel::toastMessageChanged);
    publish(toastIsError_, isError, &WakeStudioViewModel::toastIsErrorChanged);
    toastClearTimer_ = services_.clock->startOneShot(toastSeconds, [this] { clearToast(); });
}

void WakeStudioViewModel::clearToast() {
    toastClearTimer_.reset();
    publish(toastMessage_, std::optional<QString>(), &WakeStudioViewModel::toastMessageChanged);
}

void WakeStudioViewModel::postNotification(const QString& title, const QString& body) {
    if (settings_.notificationsEnabled && services_.notifier) {
        services_.notifier->post(title, body);
    }
}

void WakeStudioViewModel::playSound(WakeSound sound) {
    if (settings_.soundEffectsEnabled && services_.soundPlayer) {
        services_.soundPlayer->play(sound);
    }
}

void WakeStudioViewModel::publishActiveSession() {
    const std::optional<ActiveWakeSession>& session = engine_.activeSession();
    if (services_.processWatch && !(session && session->mode.as<WakeSessionMode::WhileProcessRunning>())) {
        // A session that ended, was replaced by another kind or was extended lets its process go.
        services_.processWatch->stop();
    }
    publish(activeSession_, session, &WakeStudioViewModel::activeSessionChanged);
}

void WakeStudioViewModel::replaceSettings(WakeSettings settings) {
    publish(settings_, settings.bounded(), &WakeStudioViewModel::settingsChanged);
}

void WakeStudioViewModel::replaceTriggers(std::vector<WakeTriggerRule> triggers) {
    publish(triggers_, std::move(triggers), &WakeStudioViewModel::triggersChanged);
}

void WakeStudioViewModel::replaceSnoozes(QHash<QUuid, QDateTime> snoozes) {
    publish(snoozedTriggerUntil_, std::move(snoozes), &WakeStudioViewModel::snoozedTriggerUntilChanged);
}

void WakeStudioViewModel::setEnvironment(SystemEnvironmentSnapshot environment) {
    publish(environment_, std::move(environment), &WakeStudioViewModel::environmentChanged);
}

void WakeStudioViewModel::sampleEnvironment(EnvironmentSampleScope scope) {
    const QDateTime at = readClock();
    setEnvironment(services_.environment->sample(at, scope, environment_));
    lastEnvSampleAt_ = at;
}

void WakeStudioViewModel::setSystemAssertions(std::vector<SystemAssertionEntry> entries) {
    publish(systemAssertions_, std::move(entries), &WakeStudioViewModel::systemAssertionsChanged);
}

void WakeStudioViewModel::refreshSystemAssertions() {
    setSystemAssertions(services_.assertions->fetchActiveAssertions());
}

void WakeStudioViewModel::setClamshellGuardState(ClamshellGuardState state) {
    publish(clamshellGuardState_, std::move(state), &WakeStudioViewModel::clamshellGuardStateChanged);
}

void WakeStudioViewModel::setClamshellAuthorizationStatus(ClamshellAuthorizationStatus status) {
    publish(clamshellAuthorizationStatus_, std::move(status),
            &WakeStudioViewModel::clamshellAuthorizationStatusChanged);
}

void WakeStudioViewModel::setUpdatingClamshellAuthorization(bool updating) {
    publish(isUpdatingClamshellAuthorization_, updating,
            &WakeStudioViewModel::updatingClamshellAuthorizationChanged);
}

void WakeStudioViewModel::setKernelSleepDisabled(bool disabled) {
    publish(kernelSleepDisabled_, disabled, &WakeStudioViewModel::kernelSleepDisabledChanged);
}

void WakeStudioViewModel::setEngineSessionPolicy(const WakePowerPolicy& policy) {
    engine_.updateActivePolicy(policy);
    publishActiveSession();
    syncPowerAssertions();
}

bool WakeStudioViewModel::isPausedByLock() const {
    return isScreenLocked_ && settings_.pauseSessionWhenScreenLocked;
}

bool WakeStudioViewModel::hasLiveRule() const {
    return std::any_of(triggers_.begin(), triggers_.end(), [this](const WakeTriggerRule& rule) {
        return WakeSamplingPolicy::isLive(rule, settings_);
    });
}

std::optional<QUuid> WakeStudioViewModel::sessionRuleID() const {
    return activeSession_ ? activeSession_->origin.triggerRuleID() : std::nullopt;
}

std::optional<double> WakeStudioViewModel::plannedTickInterval() const {
    return WakeSamplingPolicy::tickIntervalSeconds(isStudioWindowVisible_, isPopoverVisible_, activeSession_,
                                                   triggers_, settings_, isClamshellGuardActive());
}

EnvironmentSampleScope WakeStudioViewModel::plannedScope() const {
    return WakeSamplingPolicy::requiredScope(isStudioWindowVisible_, isPopoverVisible_, activeSession_,
                                             triggers_, settings_, isClamshellGuardActive());
}

}  // namespace tavigo
