#include "controller/linux/LinuxWakeServices.h"

#include <unistd.h>

#include "controller/linux/CanberraSoundPlayer.h"
#include "controller/linux/FreedesktopNotifier.h"
#include "controller/seams/SerialWakeTaskRunner.h"
#include "controller/seams/SystemWakeClock.h"
#include "kit/system/QuorPermissionCenter.h"
#include "platform/clamshell/ClamshellGuardService.h"
#include "platform/environment/SystemEnvironmentMonitor.h"
#include "platform/environment/UdevPowerSupplyEventSource.h"
#include "platform/inspector/SystemAssertionsInspector.h"
#include "platform/power/PowerAssertionService.h"
#include "platform/process/ProcessExitWatcher.h"
#include "platform/pulse/ActivityPulseService.h"
#include "platform/session/ScreenLockObserver.h"

namespace tavigo {

namespace {

class PowerAssertionControl final : public WakePowerControl {
  public:
    explicit PowerAssertionControl(std::unique_ptr<PowerAssertionService> service)
        : service_(std::move(service)) {}

    HeldAssertionStatus apply(const std::optional<WakePowerPolicy>& policy, const QString& reason) override {
        return service_->apply(policy, reason);
    }
    void releaseAll() override { service_->releaseAll(); }
    bool declareUserActivity(const QString& reason) override { return service_->declareUserActivity(reason); }
    bool sleepDisplayNow() override { return service_->sleepDisplayNow(); }
    int pulseDisks(const QStringList& volumePaths) override {
        return PowerAssertionService::pulseDisks(volumePaths);
    }

    PowerAssertionService& service() { return *service_; }

  private:
    std::unique_ptr<PowerAssertionService> service_;
};

class ActivityPulse final : public WakeActivityPulse {
  public:
    explicit ActivityPulse(std::unique_ptr<ActivityPulseService> service) : service_(std::move(service)) {}

    bool pulseIfNeeded(ActivityPulseMode mode, double userIdleSeconds, double idleThresholdSeconds,
                       double intervalSeconds, const QDateTime& now) override {
        return service_->pulseIfNeeded(mode, userIdleSeconds, idleThresholdSeconds, intervalSeconds, now);
    }
    void resetTimer() override { service_->resetTimer(); }

  private:
    std::unique_ptr<ActivityPulseService> service_;
};

class EnvironmentMonitor final : public WakeEnvironmentSampler {
  public:
    EnvironmentMonitor(SystemEnvironmentRoots roots, QuorAppLogger* logger)
        : monitor_(std::move(roots), logger) {}

    SystemEnvironmentSnapshot sample(const QDateTime& now, EnvironmentSampleScope scope,
                                     const std::optional<SystemEnvironmentSnapshot>& preserving) override {
        return monitor_.sample(now, scope, preserving);
    }

  private:
    SystemEnvironmentMonitor monitor_;
};

class AssertionsInspector final : public WakeAssertionsSource {
  public:
    explicit AssertionsInspector(SystemAssertionsInspector inspector) : inspector_(std::move(inspector)) {}

    std::vector<SystemAssertionEntry> fetchActiveAssertions() const override {
        return inspector_.fetchActiveAssertions();
    }

  private:
    SystemAssertionsInspector inspector_;
};

class ClamshellGuard final : public WakeClamshellGuard {
  public:
    explicit ClamshellGuard(std::unique_ptr<ClamshellGuardService> service) : service_(std::move(service)) {}

    Result<ClamshellActivationOutcome, ClamshellActivationError> activate(int parentPID,
                                                                          bool allowAdminPrompt) override {
        return service_->activate(std::nullopt, parentPID, allowAdminPrompt);
    }
    void requestStop(ClamshellDeactivationReason reason, std::function<void()> completion) override {
        service_->requestStop(reason, std::move(completion));
    }
    void requestStopSynchronously(ClamshellDeactivationReason reason) override {
        service_->requestStopSynchronously(reason);
    }
    ClamshellAuthorizationResult installPersistentAuthorization() override {
        return service_->installPersistentAuthorization(std::nullopt);
    }
    ClamshellAuthorizationResult revokePersistentAuthorization() override {
        return service_->revokePersistentAuthorization();
    }
    bool forceRestoreNormalSleep() override { return service_->forceRestoreNormalSleep(); }
    ClamshellAuthorizationStatus authorizationStatus() const override {
        return service_->authorizationStatus();
    }
    bool isKernelSleepDisabled() const override { return service_->isKernelSleepDisabled(); }
    bool hasActiveGuardSession() const override { return service_->hasActiveGuardSession(); }
    std::optional<ClamshellDeactivationReason> pollUnexpectedExit() override {
        return service_->pollUnexpectedExit();
    }

  private:
    std::unique_ptr<ClamshellGuardService> service_;
};

class LoginSessionScreenLock final : public WakeScreenLockSource {
  public:
    LoginSessionScreenLock(QDBusConnection systemBus, QDBusConnection sessionBus, const QString& sessionId)
        : observer_(std::move(systemBus), std::move(sessionBus), sessionId) {}

    // A screen that is locked already is reported at once. Only the earlier receiver of the lock
    // reports goes: the bus keeps its own connection to the observer's other signals (`destroyed`
    // among them, which tells it to forget the observer; without it the bus would touch the freed
    // observer when it closes at exit).
    void start(std::function<void(bool)> onChange) override {
        QObject::disconnect(&observer_, &ScreenLockObserver::lockedChanged, nullptr, nullptr);
        QObject::connect(&observer_, &ScreenLockObserver::lockedChanged, &observer_, onChange);
        if (observer_.isLocked()) {
            onChange(true);
        }
    }

  private:
    ScreenLockObserver observer_;
};

class ProcessExitFollower final : public WakeProcessWatch {
  public:
    explicit ProcessExitFollower(QuorAppLogger* logger) : logger_(logger) {}

    Start follow(int processID, std::function<void()> onExit) override {
        auto watcher = ProcessExitWatcher::watch(processID);
        if (!watcher) {
            if (logger_) {
                logger_->log(QuorLogLevel::warn, QStringLiteral("session"), watcher.error());
            }
            return Start::unavailable;
        }
        stop();
        if ((*watcher)->hasExited()) {
            return Start::gone;
        }
        watcher_ = std::move(*watcher);
        QObject::connect(watcher_.get(), &ProcessExitWatcher::exited, watcher_.get(), std::move(onExit));
        return Start::following;
    }

    // The controller lets the process go from inside the watcher's own `exited`, so the watcher is
    // deleted once that signal has returned.
    void stop() override {
        if (watcher_) {
            QObject::disconnect(watcher_.get(), nullptr, nullptr, nullptr);
            watcher_.release()->deleteLater();
        }
    }

  private:
    QuorAppLogger* logger_;
    std::unique_ptr<ProcessExitWatcher> watcher_;
};

}  // namespace

WakeStudioServices makeLinuxWakeServices(LinuxWakeServiceSetup setup) {
    const SystemEnvironmentRoots& roots = setup.roots;
    WakeStudioServices services;
    auto power = std::make_unique<PowerAssertionControl>(std::make_unique<PowerAssertionService>(
        roots.systemBus, roots.sessionBus, roots.x11DisplayName, setup.logger));
    QuorDesktopSession desktop =
        QuorDesktopSession::fromEnvironment(QProcessEnvironment::systemEnvironment());
    desktop.x11Display = roots.x11DisplayName;
    services.pulse = std::make_unique<ActivityPulse>(std::make_unique<ActivityPulseService>(
        power->service(), QuorPermissionCenter(desktop), roots.x11DisplayName, setup.logger));
    services.power = std::move(power);
    services.assertions = std::make_unique<AssertionsInspector>(
        SystemAssertionsInspector(roots.systemBus, roots.sessionBus, roots.procfsRoot, setup.logger));
    services.clamshellGuard = std::make_unique<ClamshellGuard>(std::make_unique<ClamshellGuardService>(
        std::move(setup.installer), roots.systemBus, ClamshellGuardService::currentUserName(), setup.logger));
    services.screenLock =
        std::make_unique<LoginSessionScreenLock>(roots.systemBus, roots.sessionBus, setup.loginSessionId);
    services.processWatch = std::make_unique<ProcessExitFollower>(setup.logger);
    services.hotkeys = std::make_unique<QuorGlobalHotkeyManager>(desktop, roots.sessionBus, setup.logger);
    services.notifier = std::make_unique<FreedesktopNotifier>(roots.sessionBus);
    services.environment = std::make_unique<EnvironmentMonitor>(std::move(setup.roots), setup.logger);
    services.powerSourceObserver =
        std::make_unique<PowerSourceObserver>(std::make_unique<UdevPowerSupplyEventSource>(), setup.logger);
    services.logger = setup.logger;
    services.processID = static_cast<int>(getpid());
    services.clock = std::make_unique<SystemWakeClock>();
    services.soundPlayer = std::make_unique<CanberraSoundPlayer>(setup.logger);
    services.taskRunner = std::make_unique<SerialWakeTaskRunner>();
    return services;
}

}  // namespace tavigo
