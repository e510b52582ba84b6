#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controller/WakeStudioServices.h"
#include "controller/WakeStudioTab.h"
#include "core/engine/WakeSessionEngine.h"
#include "core/engine/WakeTriggerEvaluator.h"
#include "core/model/QuickDurationPreset.h"
#include "core/model/WakeTriggerRule.h"
#include "core/store/WakePersistenceStore.h"
#include "core/url/WakeURLCommand.h"
#include "platform/clamshell/ClamshellEligibility.h"
#include "platform/clamshell/ClamshellGuardState.h"

namespace tavigo {

// The app's one controller and the source of every screen's state. It owns the session engine and
// the services, loads and saves the state file, starts and ends sessions for every entry point,
// keeps the power inhibitors in step with the running session and reports by toast, notification,
// sound and log. Its behaviour has three bodies, each in its own source file: session control and
// reporting (WakeStudioSessionControl.cpp), the automation loop (WakeStudioAutomationLoop.cpp) and
// the closed-display orchestration (WakeStudioClosedDisplay.cpp).
//
// Confined to the thread it was made on, which runs a QCoreApplication's event loop. Every property has a
// getter and a change signal emitted only on a real change (`now` on every read of the clock). Blocking guard
// calls run on the task runner; their results come back by queued call and are dropped once the controller is
// gone.
class WakeStudioViewModel : public QObject {
    Q_OBJECT

  public:
    static constexpr int maxHistoryEntries = 500;
    static constexpr double quickToggleDebounceSeconds = 0.2;
    static constexpr double toastSeconds = 3.2;
    static constexpr double displaySleepDelaySeconds = 0.35;
    static constexpr double minimumTickSeconds = 0.5;

    explicit WakeStudioViewModel(WakeStudioServices services, QObject* parent = nullptr);
    ~WakeStudioViewModel() override;

    // Properties.
    [[nodiscard]] WakeStudioTab selectedTab() const { return selectedTab_; }
    [[nodiscard]] QuorLanguage language() const { return language_; }
    [[nodiscard]] const WakeSettings& settings() const { return settings_; }
    [[nodiscard]] const std::vector<WakeTriggerRule>& triggers() const { return triggers_; }
    [[nodiscard]] const std::vector<WakeSessionHistoryEntry>& history() const { return history_; }
    [[nodiscard]] const std::vector<QuickDurationPreset>& quickPresets() const { return quickPresets_; }
    [[nodiscard]] const std::optional<ActiveWakeSession>& activeSession() const { return activeSession_; }
    [[nodiscard]] const HeldAssertionStatus& assertionStatus() const { return assertionStatus_; }
    [[nodiscard]] const SystemEnvironmentSnapshot& environment() const { return environment_; }
    [[nodiscard]] const std::vector<SystemAssertionEntry>& systemAssertions() const {
        return systemAssertions_;
    }
    [[nodiscard]] const QSet<QUuid>& matchedTriggerIDs() const { return matchedTriggerIDs_; }
    [[nodiscard]] const QHash<QUuid, QDateTime>& snoozedTriggerUntil() const { return snoozedTriggerUntil_; }
    [[nodiscard]] bool isScreenLocked() const { return isScreenLocked_; }
    [[nodiscard]] const QDateTime& now() const { return now_; }
    [[nodiscard]] bool launchAtLogin() const { return launchAtLogin_; }
    [[nodiscard]] int lastDiskPulseCount() const { return lastDiskPulseCount_; }
    [[nodiscard]] const std::optional<QDateTime>& lastActivityPulseAt() const { return lastActivityPulseAt_; }
    [[nodiscard]] const ClamshellGuardState& clamshellGuardState() const { return clamshellGuardState_; }
    [[nodiscard]] const ClamshellAuthorizationStatus& clamshellAuthorizationStatus() const {
        return clamshellAuthorizationStatus_;
    }
    [[nodiscard]] bool isUpdatingClamshellAuthorization() const { return isUpdatingClamshellAuthorization_; }
    [[nodiscard]] bool kernelSleepDisabled() const { return kernelSleepDisabled_; }
    [[nodiscard]] const std::optional<QString>& toastMessage() const { return toastMessage_; }
    [[nodiscard]] bool toastIsError() const { return toastIsError_; }
    // The calendar and time zone every date is shown in.
    [[nodiscard]] const WakeCalendar& calendar() const { return services_.calendar; }

    // Where the interface language is stored; none when the controller was built without one.
    [[nodiscard]] QuorLanguagePreference* languagePreference() const { return services_.languagePreference; }
    // The app's log; none when the controller was built without one.
    [[nodiscard]] QuorAppLogger* logger() const { return services_.logger; }
    // Whether the desktop session offers global shortcuts at all (an X11 server or the portal).
    [[nodiscard]] bool hasGlobalShortcuts() const {
        return services_.hotkeys && services_.hotkeys->hasBackend();
    }

    // Derived values.
    [[nodiscard]] bool isAwake() const;
    [[nodiscard]] bool isClamshellGuardActive() const;
    // The countdown or mode shown beside the tray icon; absent when nothing is to be shown.
    [[nodiscard]] std::optional<QString> menuBarStatusLabel() const;
    [[nodiscard]] WakeStatisticsSummary statistics() const;
    [[nodiscard]] ClamshellEligibility clamshellEligibility() const;
    [[nodiscard]] bool isClamshellPreferenceEnabled() const;
    [[nodiscard]] bool isClamshellToggleOn() const;
    [[nodiscard]] bool isClamshellAuthorizationRemembered() const;

    // Session control.
    void startSession(const WakeSessionMode& mode, const std::optional<WakePowerPolicy>& policy,
                      const WakeSessionOrigin& origin);
    void stopSession(WakeEndReason reason);
    // Keeps the machine awake while process `processID` runs (origin manual, the default policy unless
    // one is given): the command line's way in. True when the session runs and follows the process;
    // false when the process had already exited (the session ended at once) or cannot be followed
    // (nothing started).
    bool startWhileProcessRunning(int processID, const QString& commandName,
                                  const std::optional<WakePowerPolicy>& policy = std::nullopt);
    void toggleQuickAwake();
    void startPreset(const QuickDurationPreset& preset);
    void extendActiveSession(double seconds);
    void sleepDisplayKeepSystemAwake();
    void updateActivePolicy(const std::function<void(WakePowerPolicy&)>& change);
    // Shows `message` for 3.2 s, replacing any toast shown now; screens report their own refusals
    // (a builder input that starts nothing) through it.
    void showToast(const QString& message, bool isError);
    void handleApplicationWillTerminate();

    // Settings and lists.
    void setSelectedTab(WakeStudioTab tab);
    // Edits the settings (bounded afterwards) and saves them.
    void updateSettings(const std::function<void(WakeSettings&)>& change);
    void setHideDockIcon(bool hide);
    void setLaunchAtLogin(bool enabled);
    void setLanguage(QuorLanguage language);
    void addTrigger(const WakeTriggerRule& rule);
    void updateTrigger(const WakeTriggerRule& rule);
    void toggleTriggerEnabled(const QUuid& id);
    void deleteTrigger(const QUuid& id);
    void clearTriggerSnooze(const QUuid& id);
    void toggleDiskVolumeSelection(const QString& path);
    void triggerDiskPulseNow();
    void clearHistory();
    // `format` is "csv" or "json".
    void exportHistory(const QString& format);
    void refreshEnvironmentAndAssertions();
    void refreshSystemAssertions();

    // Automation loop.
    void rescheduleMainLoop();
    void performTick();
    void evaluateTriggersNow(const QDateTime& at);
    [[nodiscard]] QStringList effectiveDiskKeepAlivePaths() const;
    void setStudioWindowVisible(bool visible);
    void setPopoverVisible(bool visible);
    void handlePowerSourceChanged();
    void handleSystemDidWake();
    void handleURLCommand(const WakeURLCommand& command);
    // The interval of the running loop; absent while the loop is stopped.
    [[nodiscard]] std::optional<double> currentTickInterval() const { return currentTickInterval_; }

    // Closed-display mode.
    void setClosedDisplayMode(bool enabled);
    void activateClamshellForActiveSessionIfEligible();
    void deactivateClamshellGuard(ClamshellDeactivationReason reason, bool silent, bool clearPreference);
    void refreshClamshellAuthorizationStatus();
    void authorizeClamshellPermissionNow();
    void revokeClamshellAuthorization();
    void restoreNormalKernelSleep();

  signals:
    void selectedTabChanged();
    void languageChanged();
    void settingsChanged();
    void triggersChanged();
    void historyChanged();
    void quickPresetsChanged();
    void activeSessionChanged();
    void assertionStatusChanged();
    void environmentChanged();
    void systemAssertionsChanged();
    void matchedTriggerIDsChanged();
    void snoozedTriggerUntilChanged();
    void screenLockedChanged();
    void nowChanged();
    void launchAtLoginChanged();
    void lastDiskPulseCountChanged();
    void lastActivityPulseAtChanged();
    void clamshellGuardStateChanged();
    void clamshellAuthorizationStatusChanged();
    void updatingClamshellAuthorizationChanged();
    void kernelSleepDisabledChanged();
    void toastMessageChanged();
    void toastIsErrorChanged();
    // The hide-taskbar-entry setting changed; the app applies it to its windows.
    void hideDockIconChanged(bool hide);
    // Something asked for the studio window (a URL command or the shortcut).
    void openStudioRequested();

  private:
    // What an activation of the guard was asked for.
    struct ClamshellActivationRequest {
        bool allowAdminPrompt{};
        bool startSessionIfNeeded{};
        bool silent{};
        std::optional<bool> revertPreferenceOnCancel;
    };

    // Reporting and state shared by the three bodies.
    QDateTime readClock();
    QString t(const QString& en, const QString& tr) const;
    void persist();
    void appendHistory(const WakeSessionHistoryEntry& entry);
    void syncPowerAssertions();
    void postNotification(const QString& title, const QString& body);
    void playSound(WakeSound sound);
    void registerGlobalHotkeys();
    void log(QuorLogLevel level, const QString& category, const QString& message);
    void publishActiveSession();
    void replaceSettings(WakeSettings settings);
    void replaceTriggers(std::vector<WakeTriggerRule> triggers);
    void replaceSnoozes(QHash<QUuid, QDateTime> snoozes);
    void removeSnooze(const QUuid& id);
    void setEnvironment(SystemEnvironmentSnapshot environment);
    void sampleEnvironment(EnvironmentSampleScope scope);
    void setSystemAssertions(std::vector<SystemAssertionEntry> entries);
    void setClamshellGuardState(ClamshellGuardState state);
    void setClamshellAuthorizationStatus(ClamshellAuthorizationStatus status);
    void setUpdatingClamshellAuthorization(bool updating);
    void setKernelSleepDisabled(bool disabled);
    void setClamshellPreference(bool enabled);
    void reportSessionEnd(WakeEndReason reason);
    void setEngineSessionPolicy(const WakePowerPolicy& policy);
    void clearToast();
    [[nodiscard]] bool isPausedByLock() const;
    [[nodiscard]] bool hasLiveRule() const;
    [[nodiscard]] std::optional<QUuid> sessionRuleID() const;

    // Automation loop.
    void handleScreenLockChanged(bool locked);
    void watchClosedDisplayGuard();
    void handleGuardExit(ClamshellDeactivationReason reason);
    void reportChargerUnpluggedWithoutSession();
    void handleTickOutcome(const WakeTickOutcome& outcome);
    void handleWatchedProcessExit();
    // Follows the process of a while-process mode; refuses (with a toast) when it cannot be followed.
    std::optional<WakeProcessWatch::Start> followProcess(int processID);
    void endRuleSessionIfGraceOver(const QUuid& ruleID, const QDateTime& at);
    void applyWinningRule(const WakeTriggerRule& rule);
    void performPeriodicSessionKeepAlives(const QDateTime& at);
    void pulseDisksIfDue(const QDateTime& at);
    [[nodiscard]] std::optional<double> plannedTickInterval() const;
    [[nodiscard]] EnvironmentSampleScope plannedScope() const;

    // Closed-display mode.
    void startClamshellActivation(const ClamshellActivationRequest& request);
    void finishClamshellActivation(
        const ClamshellActivationRequest& request,
        const Result<ClamshellActivationOutcome, ClamshellActivationError>& result);
    void engageClamshellGuard(const ClamshellActivationRequest& request,
                              const ClamshellActivationOutcome& outcome);
    void reportClamshellActivationError(const ClamshellActivationRequest& request,
                                        const ClamshellActivationError& error);
    void requestGuardStop(ClamshellDeactivationReason reason);
    // Silently releases the guard of a session that ended, when one is up or being brought up.
    void releaseGuardOfEndedSession(ClamshellDeactivationReason reason);
    void refreshKernelSleepDisabled();
    void turnOffSessionClosedDisplay();
    [[nodiscard]] bool isSafeForClosedDisplay() const;
    bool beginAuthorizationChange();
    void reportAuthorizationError(const ClamshellActivationError& error, const QString& logPrefix,
                                  const QString& toast);
    void showGuardHelperMissing();

    // Runs `work` on the task runner and hands its result to `done` on this thread, unless the
    // controller is gone by then.
    template <class Work, class Done>
    void runInBackground(Work work, Done done) {
        QPointer<WakeStudioViewModel> self(this);
        services_.taskRunner->run([work = std::move(work), done = std::move(done), self]() mutable {
            auto result = work();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, done = std::move(done), result = std::move(result)]() mutable {
                    if (self) {
                        done(std::move(result));
                    }
                },
                Qt::QueuedConnection);
        });
    }

    // Sets a property and emits its signal when the value really changed.
    template <class T>
    void publish(T& field, T value, void (WakeStudioViewModel::*signal)()) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        emit(this->*signal)();
    }

    WakeStudioServices services_;
    WakeSessionEngine engine_;
    WakePersistenceStore store_;
    WakeTriggerEvaluator evaluator_;

    WakeStudioTab selectedTab_ = WakeStudioTab::dashboard;
    QuorLanguage language_;
    WakeSettings settings_;
    std::vector<WakeTriggerRule> triggers_;
    std::vector<WakeSessionHistoryEntry> history_;
    std::vector<QuickDurationPreset> quickPresets_;
    std::optional<ActiveWakeSession> activeSession_;
    HeldAssertionStatus assertionStatus_;
    SystemEnvironmentSnapshot environment_;
    std::vector<SystemAssertionEntry> systemAssertions_;
    QSet<QUuid> matchedTriggerIDs_;
    QHash<QUuid, QDateTime> snoozedTriggerUntil_;
    bool isScreenLocked_{};
    QDateTime now_;
    bool launchAtLogin_{};
    int lastDiskPulseCount_{};
    std::optional<QDateTime> lastActivityPulseAt_;
    ClamshellGuardState clamshellGuardState_;
    ClamshellAuthorizationStatus clamshellAuthorizationStatus_;
    bool isUpdatingClamshellAuthorization_{};
    bool kernelSleepDisabled_{};
    std::optional<QString> toastMessage_;
    bool toastIsError_{};

    std::unique_ptr<WakeTimer> tickTimer_;
    std::optional<double> currentTickInterval_;
    int tickCounter_{};
    bool isStudioWindowVisible_{};
    bool isPopoverVisible_{};
    QDateTime lastEnvSampleAt_;
    QDateTime lastQuickToggleAt_;
    QDateTime lastScreensaverActivityAt_;
    QDateTime lastDiskPulseAt_;
    QHash<QUuid, QDateTime> triggerDeactivationStartedAt_;
    std::unique_ptr<WakeTimer> toastClearTimer_;
    std::unique_ptr<WakeTimer> displaySleepTimer_;
    bool didHandleTermination_{};
};

}  // namespace tavigo
