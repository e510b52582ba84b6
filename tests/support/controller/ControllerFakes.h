#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <deque>
#include <utility>
#include <vector>

#include "controller/seams/WakeExportLocationPicker.h"
#include "controller/seams/WakeNotifier.h"
#include "controller/seams/WakeScreenLockSource.h"
#include "controller/seams/WakeSoundPlayer.h"
#include "controller/seams/WakeTaskRunner.h"
#include "controller/services/WakeActivityPulse.h"
#include "controller/services/WakeAssertionsSource.h"
#include "controller/services/WakeClamshellGuard.h"
#include "controller/services/WakeEnvironmentSampler.h"
#include "controller/services/WakePowerControl.h"
#include "controller/services/WakeProcessWatch.h"

namespace tavigo::testing {

// Stand-ins for the controller's services, for tests of the controller itself. Each records what it
// was asked and answers what the test set.

class FakePowerControl final : public WakePowerControl {
  public:
    HeldAssertionStatus apply(const std::optional<WakePowerPolicy>& policy, const QString& reason) override {
        applied.emplace_back(policy, reason);
        HeldAssertionStatus status;
        if (policy) {
            status.displayAssertionActive = policy->keepDisplayAwake;
            status.systemAssertionActive = policy->keepSystemAwake;
            status.closedDisplayAssertionActive = policy->allowClosedDisplayMode;
            status.processActivityActive = true;
        }
        return status;
    }
    void releaseAll() override { ++releaseAllCount; }
    bool declareUserActivity(const QString& reason) override {
        declared << reason;
        return true;
    }
    bool sleepDisplayNow() override {
        ++sleepDisplayCount;
        return displaySleeps;
    }
    int pulseDisks(const QStringList& volumePaths) override {
        pulsed.push_back(volumePaths);
        return static_cast<int>(volumePaths.size());
    }

    // The last policy applied; absent when the last call released everything.
    [[nodiscard]] std::optional<WakePowerPolicy> held() const {
        return applied.empty() ? std::nullopt : applied.back().first;
    }

    std::vector<std::pair<std::optional<WakePowerPolicy>, QString>> applied;
    int releaseAllCount{};
    QStringList declared;
    int sleepDisplayCount{};
    bool displaySleeps{true};
    std::vector<QStringList> pulsed;
};

class FakeEnvironmentSampler final : public WakeEnvironmentSampler {
  public:
    SystemEnvironmentSnapshot sample(const QDateTime& now, EnvironmentSampleScope scope,
                                     const std::optional<SystemEnvironmentSnapshot>&) override {
        scopes.push_back(scope);
        SystemEnvironmentSnapshot snapshot = machine;
        snapshot.timestamp = now;
        return snapshot;
    }

    // What the next sample sees.
    SystemEnvironmentSnapshot machine;
    std::vector<EnvironmentSampleScope> scopes;
};

class FakeAssertionsSource final : public WakeAssertionsSource {
  public:
    std::vector<SystemAssertionEntry> fetchActiveAssertions() const override {
        ++fetchCount;
        return entries;
    }

    std::vector<SystemAssertionEntry> entries;
    mutable int fetchCount{};
};

class FakeActivityPulse final : public WakeActivityPulse {
  public:
    bool pulseIfNeeded(ActivityPulseMode, double userIdleSeconds, double, double, const QDateTime&) override {
        idleSecondsSeen.push_back(userIdleSeconds);
        return pulses;
    }
    void resetTimer() override { ++resetCount; }

    bool pulses{true};
    std::vector<double> idleSecondsSeen;
    int resetCount{};
};

class FakeClamshellGuard final : public WakeClamshellGuard {
  public:
    using ActivationResult = Result<ClamshellActivationOutcome, ClamshellActivationError>;

    ActivationResult activate(int parentPID, bool allowAdminPrompt) override {
        activations.emplace_back(parentPID, allowAdminPrompt);
        if (activationResult) {
            session = true;
            kernelSleepDisabled = true;
        }
        return activationResult;
    }
    void requestStop(ClamshellDeactivationReason reason, std::function<void()> completion) override {
        stops.push_back(reason);
        session = false;
        kernelSleepDisabled = false;
        if (completion) {
            completion();
        }
    }
    void requestStopSynchronously(ClamshellDeactivationReason reason) override {
        synchronousStops.push_back(reason);
        session = false;
    }
    ClamshellAuthorizationResult installPersistentAuthorization() override {
        ++installCount;
        if (installResult) {
            status = ClamshellAuthorizationStatus::authorized(2);
        }
        return installResult;
    }
    ClamshellAuthorizationResult revokePersistentAuthorization() override {
        ++revokeCount;
        if (revokeResult) {
            status = ClamshellAuthorizationStatus::notAuthorized();
        }
        return revokeResult;
    }
    bool forceRestoreNormalSleep() override {
        kernelSleepDisabled = !restores || restoreLeavesFlagSet;
        return restores;
    }
    ClamshellAuthorizationStatus authorizationStatus() const override { return status; }
    bool isKernelSleepDisabled() const override { return kernelSleepDisabled; }
    bool hasActiveGuardSession() const override { return session; }
    std::optional<ClamshellDeactivationReason> pollUnexpectedExit() override {
        if (!unexpectedExit) {
            return std::nullopt;
        }
        session = false;
        kernelSleepDisabled = false;
        return std::exchange(unexpectedExit, std::nullopt);
    }

    ActivationResult activationResult{ClamshellActivationOutcome{4242, false}};
    ClamshellAuthorizationResult installResult{std::monostate{}};
    ClamshellAuthorizationResult revokeResult{std::monostate{}};
    ClamshellAuthorizationStatus status = ClamshellAuthorizationStatus::authorized(2);
    bool kernelSleepDisabled{};
    bool session{};
    bool restores{true};
    // The helper reports success while another guard's lid lock stays listed.
    bool restoreLeavesFlagSet{};
    std::optional<ClamshellDeactivationReason> unexpectedExit;
    std::vector<std::pair<int, bool>> activations;
    std::vector<ClamshellDeactivationReason> stops;
    std::vector<ClamshellDeactivationReason> synchronousStops;
    int installCount{};
    int revokeCount{};
};

// Holds every task until the test releases it, so that the controller's state can change while a
// task is "running".
class HeldTaskRunner final : public WakeTaskRunner {
  public:
    void run(std::function<void()> work) override { held.push_back(std::move(work)); }

    // Runs the held tasks in order, then delivers the results they posted back.
    void releaseAll() {
        while (!held.empty()) {
            std::function<void()> work = std::move(held.front());
            held.pop_front();
            work();
        }
        QCoreApplication::sendPostedEvents();
    }

    std::deque<std::function<void()>> held;
};

class FakeNotifier final : public WakeNotifier {
  public:
    void post(const QString& title, const QString& body) override { posted.emplace_back(title, body); }
    std::vector<std::pair<QString, QString>> posted;
};

class FakeSoundPlayer final : public WakeSoundPlayer {
  public:
    void play(WakeSound sound) override { played.push_back(sound); }
    std::vector<WakeSound> played;
};

class FakeExportPicker final : public WakeExportLocationPicker {
  public:
    std::optional<QString> chooseSaveLocation(const QString& suggestedFileName) override {
        suggested << suggestedFileName;
        return answer;
    }
    std::optional<QString> answer;
    QStringList suggested;
};

class FakeScreenLockSource final : public WakeScreenLockSource {
  public:
    void start(std::function<void(bool)> onChange) override { handler = std::move(onChange); }
    // Reports a lock change and lets the controller handle it.
    void report(bool locked) {
        handler(locked);
        QCoreApplication::sendPostedEvents();
    }
    std::function<void(bool)> handler;
};

class FakeProcessWatch final : public WakeProcessWatch {
  public:
    Start follow(int processID, std::function<void()> onExit) override {
        followed.push_back(processID);
        if (start == Start::following) {
            onExit_ = std::move(onExit);
        }
        return start;
    }
    void stop() override { onExit_ = nullptr; }

    [[nodiscard]] bool isFollowing() const { return bool(onExit_); }
    // The followed process exits; nothing happens when none is followed.
    void exit() {
        if (auto onExit = std::exchange(onExit_, nullptr)) {
            onExit();
        }
    }

    // What the next `follow` finds.
    Start start{Start::following};
    std::vector<int> followed;

  private:
    std::function<void()> onExit_;
};

}  // namespace tavigo::testing
