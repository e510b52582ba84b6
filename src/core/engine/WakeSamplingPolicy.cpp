#include "core/engine/WakeSamplingPolicy.h"

#include <algorithm>

#include "core/Overloaded.h"

namespace tavigo {

namespace {

using Scope = EnvironmentSampleScope;

bool anyLiveRule(const std::vector<WakeTriggerRule>& triggers, const WakeSettings& settings) {
    return std::any_of(triggers.begin(), triggers.end(), [&](const WakeTriggerRule& rule) {
        return WakeSamplingPolicy::isLive(rule, settings);
    });
}

Scope sessionScope(const ActiveWakeSession& session, bool isPopoverVisible, const WakeSettings& settings,
                   bool clamshellGuardActive) {
    const bool needsPower = isPopoverVisible || clamshellGuardActive || settings.batteryGuardEnabled ||
                            settings.thermalGuardEnabled;
    Scope scope = needsPower ? Scope::powerAndThermal() : Scope::none();
    if (session.mode.as<WakeSessionMode::UntilBatteryPercent>()) {
        scope = Scope::powerAndThermal();
    } else if (session.mode.as<WakeSessionMode::WhileAppRunning>()) {
        scope.insert(Scope::apps());
    }
    if (settings.activityPulseMode != ActivityPulseMode::off) {
        scope.insert(Scope::idle());
    }
    if (settings.diskKeepAlive.isEnabled || session.policy.keepDisksAwake) {
        scope.insert(Scope::volumes());
    }
    return scope;
}

}  // namespace

std::optional<double> WakeSamplingPolicy::tickIntervalSeconds(
    bool isStudioVisible, bool isPopoverVisible, const std::optional<ActiveWakeSession>& activeSession,
    const std::vector<WakeTriggerRule>& triggers, const WakeSettings& settings, bool clamshellGuardActive) {
    const bool liveRule = anyLiveRule(triggers, settings);
    if (isStudioVisible || isPopoverVisible || clamshellGuardActive) {
        return 1;
    }
    if (!activeSession) {
        return liveRule ? std::optional<double>(4) : std::nullopt;
    }
    if (activeSession->endsAt) {
        // A planned end shows a countdown that must stay exact to the second.
        return 1;
    }
    if (activeSession->mode.as<WakeSessionMode::WhileFileActive>()) {
        return 2;
    }
    if (settings.activityPulseMode != ActivityPulseMode::off) {
        return 3;
    }
    return liveRule ? 4 : 5;
}

EnvironmentSampleScope WakeSamplingPolicy::requiredScope(
    bool isStudioVisible, bool isPopoverVisible, const std::optional<ActiveWakeSession>& activeSession,
    const std::vector<WakeTriggerRule>& triggers, const WakeSettings& settings, bool clamshellGuardActive) {
    if (isStudioVisible) {
        return Scope::all();
    }
    Scope scope = (isPopoverVisible || clamshellGuardActive) ? Scope::powerAndThermal() : Scope::none();
    if (activeSession) {
        scope = sessionScope(*activeSession, isPopoverVisible, settings, clamshellGuardActive);
    }
    for (const WakeTriggerRule& rule : triggers) {
        if (!isLive(rule, settings)) {
            continue;
        }
        for (const TriggerCondition& condition : rule.conditions) {
            scope.insert(scopeOf(condition));
        }
    }
    return scope;
}

bool WakeSamplingPolicy::isLive(const WakeTriggerRule& rule, const WakeSettings& settings) {
    return settings.triggersEnabled && rule.isEnabled && !rule.conditions.empty();
}

EnvironmentSampleScope WakeSamplingPolicy::scopeOf(const TriggerCondition& condition) {
    using C = TriggerCondition;
    return std::visit(Overloaded{
                          [](const C::PowerSource&) { return Scope::powerAndThermal(); },
                          [](const C::BatteryLevel&) { return Scope::powerAndThermal(); },
                          [](const C::AppRunning&) { return Scope::apps(); },
                          [](const C::AppFrontmost&) { return Scope::apps(); },
                          [](const C::ExternalDisplayConnected&) { return Scope::displays(); },
                          [](const C::WifiConnected&) { return Scope::wifi(); },
                          // A schedule needs only the clock.
                          [](const C::ScheduleWindow&) { return Scope::none(); },
                          [](const C::CpuUsageAbove&) { return Scope::cpu(); },
                          [](const C::ExternalVolumeMounted&) { return Scope::volumes(); },
                          [](const C::NetworkThroughputAbove&) { return Scope::network(); },
                          [](const C::AudioPlaying&) { return Scope::audio(); },
                      },
                      condition.value);
}

}  // namespace tavigo
