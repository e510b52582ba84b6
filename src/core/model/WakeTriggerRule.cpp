#include "core/model/WakeTriggerRule.h"

#include <QJsonObject>
#include <algorithm>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

namespace {

struct StarterRule {
    const char16_t* englishName;
    const char16_t* turkishName;
    std::vector<TriggerCondition> conditions;
    WakePowerPolicy policy;
    int priority;
    double deactivationDelaySeconds;
};

std::vector<StarterRule> starterRules() {
    using C = TriggerCondition;
    const WakePowerPolicy systemAndDisks{false, true, false, true, false};
    return {
        {u"AC Power + External Display",
         u"Prizde + Harici Monitör",
         {C::powerSource(PowerSourceRequirement::acPower), C::externalDisplayConnected(1)},
         WakePowerPolicy::fullAwake,
         20,
         15},
        {u"Heavy Build / Render (CPU ≥ 65%)",
         u"Ağır Derleme / Render (CPU ≥ %65)",
         {C::cpuUsageAbove(65.0)},
         WakePowerPolicy::systemOnlyDisplayMaySleep,
         15,
         60},
        {u"Weekday Work Hours (09:00–18:00)",
         u"Hafta İçi Mesai (09:00–18:00)",
         {C::scheduleWindow({2, 3, 4, 5, 6}, 9, 0, 18, 0), C::powerSource(PowerSourceRequirement::acPower)},
         WakePowerPolicy::fullAwake,
         10,
         0},
        {u"External Drive Connected (Backup)",
         u"Harici Disk Takılıyken (Yedekleme)",
         {C::externalVolumeMounted()},
         systemAndDisks,
         12,
         30},
        {u"Active Download / Upload (Net ≥ 500 KB/s)",
         u"Aktif İndirme / Yükleme (Ağ ≥ 500 KB/s)",
         {C::networkThroughputAbove(500.0)},
         WakePowerPolicy::systemOnlyDisplayMaySleep,
         16,
         45},
    };
}

}  // namespace

WakeTriggerRule WakeTriggerRule::make(QUuid id, QString name, bool isEnabled, int priority,
                                      TriggerMatchLogic matchLogic, std::vector<TriggerCondition> conditions,
                                      WakePowerPolicy policy, double deactivationDelaySeconds) {
    return {id,         std::move(name),       isEnabled, priority,
            matchLogic, std::move(conditions), policy,    std::max(0.0, deactivationDelaySeconds)};
}

std::vector<WakeTriggerRule> WakeTriggerRule::defaultTemplates(bool isTurkish) {
    std::vector<WakeTriggerRule> rules;
    for (StarterRule& starter : starterRules()) {
        rules.push_back(make(QUuid::createUuid(),
                             QString::fromUtf16(isTurkish ? starter.turkishName : starter.englishName), false,
                             starter.priority, TriggerMatchLogic::all, std::move(starter.conditions),
                             starter.policy, starter.deactivationDelaySeconds));
    }
    return rules;
}

QJsonValue JsonCodec<WakeTriggerRule>::write(const WakeTriggerRule& rule) {
    return QJsonObject{
        {"id", toJson(rule.id)},
        {"name", rule.name},
        {"isEnabled", rule.isEnabled},
        {"priority", rule.priority},
        {"matchLogic", toJson(rule.matchLogic)},
        {"conditions", toJson(rule.conditions)},
        {"policy", toJson(rule.policy)},
        {"deactivationDelaySeconds", rule.deactivationDelaySeconds},
    };
}

JsonResult<WakeTriggerRule> JsonCodec<WakeTriggerRule>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(WakeTriggerRule{
        reader.required<QUuid>(u"id"),
        reader.required<QString>(u"name"),
        reader.required<bool>(u"isEnabled"),
        reader.required<int>(u"priority"),
        reader.required<TriggerMatchLogic>(u"matchLogic"),
        reader.required<std::vector<TriggerCondition>>(u"conditions"),
        reader.required<WakePowerPolicy>(u"policy"),
        reader.required<double>(u"deactivationDelaySeconds"),
    });
}

}  // namespace tavigo
