// Evaluates 50 enabled rules of mixed conditions against one snapshot, as the automation loop does
// on every pass.
#include <benchmark/benchmark.h>

#include <QTimeZone>

#include "core/engine/WakeTriggerEvaluator.h"

namespace {

using namespace tavigo;
using C = TriggerCondition;

std::vector<WakeTriggerRule> mixedRules() {
    const std::vector<std::vector<TriggerCondition>> shapes = {
        {C::powerSource(PowerSourceRequirement::acPower), C::externalDisplayConnected(1)},
        {C::cpuUsageAbove(65)},
        {C::scheduleWindow({2, 3, 4, 5, 6}, 9, 0, 18, 0), C::powerSource(PowerSourceRequirement::acPower)},
        {C::externalVolumeMounted("Yedek")},
        {C::networkThroughputAbove(500)},
        {C::appRunning("org.gnome.Nautilus", "Dosyalar"), C::batteryLevel(BatteryComparison::atOrAbove, 40)},
        {C::appFrontmost("org.libreoffice.Impress", "Impress")},
        {C::wifiConnected("Ofis"), C::audioPlaying()},
        {C::scheduleWindow({6, 7}, 22, 0, 6, 0)},
        {C::appRunning("", "İnternet Tarayıcısı"), C::wifiConnected()},
    };
    std::vector<WakeTriggerRule> rules;
    for (int i = 0; i < 50; ++i) {
        const auto& conditions = shapes[static_cast<std::size_t>(i) % shapes.size()];
        rules.push_back(WakeTriggerRule::make(QUuid::createUuid(), QStringLiteral("Kural %1").arg(i), true,
                                              i % 7,
                                              i % 3 == 0 ? TriggerMatchLogic::any : TriggerMatchLogic::all,
                                              conditions, WakePowerPolicy::fullAwake, 15));
    }
    return rules;
}

SystemEnvironmentSnapshot busyAfternoon() {
    SystemEnvironmentSnapshot snapshot;
    snapshot.timestamp = QDateTime(QDate(2026, 12, 11), QTime(14, 30), QTimeZone::utc());
    snapshot.power.hasBattery = true;
    snapshot.power.chargePercent = 64;
    snapshot.externalDisplayCount = 1;
    snapshot.wifiConnected = true;
    snapshot.wifiSSID = QStringLiteral("OFİS-5G");
    snapshot.cpuUsagePercent = 71;
    snapshot.setNetworkThroughputKBps(120);
    for (int i = 0; i < 30; ++i) {
        snapshot.runningApps.push_back(
            {QStringLiteral("org.example.App%1").arg(i), QStringLiteral("App %1").arg(i), 1000 + i, false});
    }
    snapshot.runningApps.push_back({"org.gnome.Nautilus", "Dosyalar", 2000, true});
    snapshot.frontmostBundleID = QStringLiteral("org.gnome.Nautilus");
    snapshot.mountedExternalVolumes = {{"Yedek Diski", "/media/yedek", true, 1, 1}};
    return snapshot;
}

void TriggerEvaluatorFiftyMixedRules(benchmark::State& state) {
    const std::vector<WakeTriggerRule> rules = mixedRules();
    const SystemEnvironmentSnapshot snapshot = busyAfternoon();
    const QHash<QUuid, QDateTime> snoozes = {{rules[4].id, snapshot.timestamp.addSecs(600)}};
    const WakeCalendar calendar(QTimeZone("Europe/Istanbul"));
    const WakeTriggerEvaluator evaluator(QLocale(QStringLiteral("tr_TR")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator.evaluate(rules, snapshot, snoozes, calendar));
    }
}
BENCHMARK(TriggerEvaluatorFiftyMixedRules)->Unit(benchmark::kMicrosecond);

}  // namespace
