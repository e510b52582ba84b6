#include "ui/triggers/TriggerEditorFormState.h"

#include <algorithm>

namespace tavigo {
namespace {

std::optional<QString> filterOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

const RunningAppInfo* findApp(const std::vector<RunningAppInfo>& runningApps,
                              const QString& bundleIdentifier) {
    const auto found = std::find_if(runningApps.begin(), runningApps.end(), [&](const RunningAppInfo& app) {
        return app.bundleIdentifier == bundleIdentifier;
    });
    return found == runningApps.end() ? nullptr : &*found;
}

}  // namespace

TriggerEditorFormState TriggerEditorFormState::opening(const std::optional<WakeTriggerRule>& rule,
                                                       const std::vector<RunningAppInfo>& runningApps) {
    TriggerEditorFormState form;
    if (rule) {
        form.name = rule->name;
        form.isEnabled = rule->isEnabled;
        form.priority = rule->priority;
        form.matchLogic = rule->matchLogic;
        form.conditions = rule->conditions;
        form.policy = rule->policy;
        form.deactivationDelaySeconds = rule->deactivationDelaySeconds;
    }
    if (!runningApps.empty()) {
        form.selectedAppBundle = runningApps.front().bundleIdentifier;
    }
    return form;
}

std::optional<TriggerCondition> TriggerEditorFormState::composedCondition(
    const std::vector<RunningAppInfo>& runningApps) const {
    switch (selectedKind) {
        case ConditionKindOption::powerAC:
            return TriggerCondition::powerSource(PowerSourceRequirement::acPower);
        case ConditionKindOption::powerBattery:
            return TriggerCondition::powerSource(PowerSourceRequirement::batteryPower);
        case ConditionKindOption::batteryAbove:
            return TriggerCondition::batteryLevel(BatteryComparison::atOrAbove, batteryThreshold);
        case ConditionKindOption::appRunning:
        case ConditionKindOption::appFrontmost: {
            const RunningAppInfo* app = findApp(runningApps, selectedAppBundle);
            if (app == nullptr) {
                return std::nullopt;
            }
            return selectedKind == ConditionKindOption::appRunning
                       ? TriggerCondition::appRunning(app->bundleIdentifier, app->name)
                       : TriggerCondition::appFrontmost(app->bundleIdentifier, app->name);
        }
        case ConditionKindOption::externalDisplay:
            return TriggerCondition::externalDisplayConnected(minExternalDisplays);
        case ConditionKindOption::wifi:
            return TriggerCondition::wifiConnected(filterOrNone(wifiFilter));
        case ConditionKindOption::schedule:
            if (schedWeekdays.empty()) {
                return std::nullopt;
            }
            return TriggerCondition::scheduleWindow({schedWeekdays.begin(), schedWeekdays.end()},
                                                    schedStartHour, 0, schedEndHour, 0);
        case ConditionKindOption::cpuUsage:
            return TriggerCondition::cpuUsageAbove(cpuThreshold);
        case ConditionKindOption::externalVolume:
            return TriggerCondition::externalVolumeMounted(filterOrNone(volumeFilter));
        case ConditionKindOption::networkThroughput:
            return TriggerCondition::networkThroughputAbove(networkThresholdKBps);
        case ConditionKindOption::audioPlaying:
            return TriggerCondition::audioPlaying();
    }
    return std::nullopt;
}

bool TriggerEditorFormState::addComposedCondition(const std::vector<RunningAppInfo>& runningApps) {
    const std::optional<TriggerCondition> condition = composedCondition(runningApps);
    if (!condition || std::find(conditions.begin(), conditions.end(), *condition) != conditions.end()) {
        return false;
    }
    conditions.push_back(*condition);
    return true;
}

void TriggerEditorFormState::toggleWeekday(int weekday) {
    if (!schedWeekdays.erase(weekday)) {
        schedWeekdays.insert(weekday);
    }
}

bool TriggerEditorFormState::canSave() const {
    return !name.trimmed().isEmpty() && !conditions.empty();
}

std::optional<WakeTriggerRule> TriggerEditorFormState::savedRule(const QUuid& id) const {
    if (!canSave()) {
        return std::nullopt;
    }
    return WakeTriggerRule::make(id, name.trimmed(), isEnabled, priority, matchLogic, conditions, policy,
                                 deactivationDelaySeconds);
}

}  // namespace tavigo
