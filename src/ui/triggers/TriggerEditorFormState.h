#pragma once

#include <QString>
#include <QUuid>
#include <optional>
#include <set>
#include <vector>

#include "core/model/RunningAppInfo.h"
#include "core/model/WakeTriggerRule.h"
#include "ui/triggers/ConditionKindOption.h"

namespace tavigo {

// What the rule editor holds while the user composes a rule: the rule's own fields and the
// parameters of the condition being composed.
struct TriggerEditorFormState {
    QString name;
    bool isEnabled{true};
    int priority{15};
    TriggerMatchLogic matchLogic{TriggerMatchLogic::all};
    std::vector<TriggerCondition> conditions;
    WakePowerPolicy policy{WakePowerPolicy::fullAwake};
    double deactivationDelaySeconds{};

    ConditionKindOption selectedKind{ConditionKindOption::powerAC};
    int batteryThreshold{50};
    QString selectedAppBundle;
    int minExternalDisplays{1};
    QString wifiFilter;
    int schedStartHour{9};
    int schedEndHour{18};
    // Weekday numbers, 1 = Sunday ... 7 = Saturday; Monday to Friday at first.
    std::set<int> schedWeekdays{2, 3, 4, 5, 6};
    double cpuThreshold{60};
    QString volumeFilter;
    double networkThresholdKBps{500};

    // The form as the editor opens: the rule's fields when one is edited, and the first running
    // application chosen when there is one.
    static TriggerEditorFormState opening(const std::optional<WakeTriggerRule>& rule,
                                          const std::vector<RunningAppInfo>& runningApps);

    // The condition of the selected kind; none when its application is not running or a schedule
    // has no weekday.
    [[nodiscard]] std::optional<TriggerCondition> composedCondition(
        const std::vector<RunningAppInfo>& runningApps) const;
    // Adds the composed condition unless there is none or an equal one is listed already; true
    // when it was added.
    bool addComposedCondition(const std::vector<RunningAppInfo>& runningApps);
    void toggleWeekday(int weekday);

    [[nodiscard]] bool canSave() const;
    // The rule to save under `id`, or none while the name is blank or there is no condition.
    [[nodiscard]] std::optional<WakeTriggerRule> savedRule(const QUuid& id) const;

    bool operator==(const TriggerEditorFormState&) const = default;
};

}  // namespace tavigo
