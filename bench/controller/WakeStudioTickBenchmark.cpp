#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "controller/WakeStudioViewModel.h"
#include "controller/linux/LinuxWakeServices.h"
#include "core/engine/WakeSamplingPolicy.h"

namespace {

using namespace tavigo;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// A clock that moves 1.5 s at each read of the benchmark loop, so that every tick of a visible
// studio window samples the machine. Its timers never fire: the benchmark calls the tick itself.
class SteppingClock final : public WakeClock {
  public:
    QDateTime now() const override { return now_; }
    std::unique_ptr<WakeTimer> startOneShot(double, std::function<void()>) override {
        return std::make_unique<WakeTimer>();
    }
    std::unique_ptr<WakeTimer> startRepeating(double, std::function<void()>) override {
        return std::make_unique<WakeTimer>();
    }
    void step() { now_ = now_.addMSecs(1500); }

  private:
    QDateTime now_ = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
};

// The Linux services on the laptop fixture machine with no bus, no X display and no sound server,
// the state file and log in `folder`.
WakeStudioServices fixtureServices(const QTemporaryDir& folder, QuorAppLogger& logger) {
    const QString machine = QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-on-battery");
    LinuxWakeServiceSetup setup{
        .installer = ClamshellAuthorizationInstaller(folder.filePath("helper"), folder.filePath("run"),
                                                     folder.filePath("sudoers")),
        .logger = &logger};
    setup.roots.sysfsRoot = machine + "/sys";
    setup.roots.procfsRoot = machine + "/proc";
    setup.roots.systemBus = QDBusConnection(QString());
    setup.roots.sessionBus = QDBusConnection(QString());
    setup.roots.x11DisplayName.clear();
    setup.roots.pulseServer = QStringLiteral("unix:/nonexistent/tavigo-bench/pulse/native");
    setup.roots.applicationFolders = {QStringLiteral(TAVIGO_TEST_FIXTURES "/applications")};
    WakeStudioServices services = makeLinuxWakeServices(std::move(setup));
    services.stateFilePath = folder.filePath("state.json");
    return services;
}

// Writes the state file of `folder`: no rules, `change` applied to the rest of a first launch's state.
void writeState(const QTemporaryDir& folder, const std::function<void(WakePersistedState&)>& change) {
    WakePersistedState state = WakePersistedState::defaults(false);
    state.triggers.clear();
    change(state);
    QFile file(folder.filePath("state.json"));
    file.open(QIODevice::WriteOnly);
    file.write(state.toFileText());
}

// A ten-hour session, with nothing that asks for a sample: no guards, no pulses, no rules.
void BM_TimedSessionTickEmptyScope(benchmark::State& state) {
    application();
    QTemporaryDir folder;
    QuorAppLogger logger("Tavigo", folder.filePath("logs"));
    writeState(folder, [](WakePersistedState& stored) {
        stored.settings.batteryGuardEnabled = false;
        stored.settings.thermalGuardEnabled = false;
    });
    WakeStudioViewModel vm(fixtureServices(folder, logger));
    vm.startSession(WakeSessionMode::duration(36000), std::nullopt, WakeSessionOrigin::manual());
    if (!vm.activeSession() || !WakeSamplingPolicy::requiredScope(false, false, vm.activeSession(),
                                                                  vm.triggers(), vm.settings(), false)
                                    .isEmpty()) {
        state.SkipWithError("no timed session with the empty scope");
        return;
    }
    for (auto _ : state) {
        vm.performTick();
    }
    vm.stopSession(WakeEndReason::manualStop);
}

// Conditions that read every part of the machine and hold on none of it.
std::vector<TriggerCondition> unmatchedConditions(int index) {
    switch (index % 5) {
        case 0:
            return {TriggerCondition::wifiConnected(QStringLiteral("nowhere-%1").arg(index))};
        case 1:
            return {TriggerCondition::appRunning(QStringLiteral("org.example.none%1").arg(index),
                                                 QStringLiteral("None"))};
        case 2:
            return {TriggerCondition::cpuUsageAbove(99.5)};
        case 3:
            return {TriggerCondition::externalVolumeMounted(QStringLiteral("Vault %1").arg(index))};
        default:
            return {TriggerCondition::externalDisplayConnected(4)};
    }
}

// The studio window open on its dashboard, no session, 50 live rules: each tick samples the whole
// machine and evaluates every rule.
void BM_StudioVisibleTickFiftyRules(benchmark::State& state) {
    application();
    QTemporaryDir folder;
    QuorAppLogger logger("Tavigo", folder.filePath("logs"));
    writeState(folder, [](WakePersistedState& stored) {
        for (int i = 0; i < 50; ++i) {
            stored.triggers.push_back(WakeTriggerRule::make(
                QUuid::createUuid(), QStringLiteral("Rule %1").arg(i), true, i % 7, TriggerMatchLogic::all,
                unmatchedConditions(i), WakePowerPolicy::fullAwake, 0));
        }
    });
    WakeStudioServices services = fixtureServices(folder, logger);
    auto clock = std::make_unique<SteppingClock>();
    SteppingClock* stepping = clock.get();
    services.clock = std::move(clock);
    WakeStudioViewModel vm(std::move(services));
    vm.setStudioWindowVisible(true);
    for (auto _ : state) {
        stepping->step();
        vm.performTick();
    }
}

}  // namespace

BENCHMARK(BM_TimedSessionTickEmptyScope)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudioVisibleTickFiftyRules)->Unit(benchmark::kMicrosecond);
