#pragma once

#include <QString>
#include <QUuid>
#include <vector>

#include "core/json/JsonCodec.h"
#include "core/model/TriggerCondition.h"
#include "core/model/TriggerMatchLogic.h"
#include "core/model/WakePowerPolicy.h"

namespace tavigo {

// One automation rule: keep the machine awake with `policy` while the conditions hold.
struct WakeTriggerRule {
    QUuid id;
    // Shown in lists; also the second sort key when rules compete.
    QString name;
    bool isEnabled{};
    // The higher value wins when several rules match at once; no range is enforced.
    int priority{};
    TriggerMatchLogic matchLogic = TriggerMatchLogic::all;
    // A rule without conditions never matches.
    std::vector<TriggerCondition> conditions;
    WakePowerPolicy policy;
    // How long the rule may stay unmatched before the session it started is ended.
    double deactivationDelaySeconds{};

    // Builds a rule in memory; a negative delay becomes 0. (Rules read from the state file keep the
    // delay exactly as stored.)
    static WakeTriggerRule make(QUuid id, QString name, bool isEnabled, int priority,
                                TriggerMatchLogic matchLogic, std::vector<TriggerCondition> conditions,
                                WakePowerPolicy policy, double deactivationDelaySeconds);

    // The five disabled starter rules of a new installation, each with a fresh id, named in Turkish
    // or in English.
    static std::vector<WakeTriggerRule> defaultTemplates(bool isTurkish);

    bool operator==(const WakeTriggerRule&) const = default;
};

template <>
struct JsonCodec<WakeTriggerRule> {
    static QJsonValue write(const WakeTriggerRule& rule);
    static JsonResult<WakeTriggerRule> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
