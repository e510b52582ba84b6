#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "WakeBenchFixture.h"
#include "controller/WakeStudioViewModel.h"
#include "core/engine/WakeSamplingPolicy.h"

namespace {

using namespace tavigo;
using namespace tavigo::bench;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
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
