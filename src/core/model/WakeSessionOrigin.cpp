#include "core/model/WakeSessionOrigin.h"

#include "core/json/JsonUnion.h"

namespace tavigo {

namespace {

QJsonObject payloadOf(const WakeSessionOrigin& origin) {
    if (const auto* preset = origin.as<WakeSessionOrigin::QuickPreset>()) {
        return {{"label", preset->label}};
    }
    if (const auto* trigger = origin.as<WakeSessionOrigin::Trigger>()) {
        return {{"ruleID", toJson(trigger->ruleID)}, {"ruleName", trigger->ruleName}};
    }
    return {};
}

WakeSessionOrigin readCase(std::size_t index, JsonObjectReader& payload) {
    using O = WakeSessionOrigin;
    switch (index) {
        case 1:
            return {O::QuickPreset{payload.required<QString>(u"label")}};
        case 2:
            return {O::Trigger{payload.required<QUuid>(u"ruleID"), payload.required<QString>(u"ruleName")}};
        case 3:
            return {O::LaunchDefault{}};
        default:
            return {O::Manual{}};
    }
}

}  // namespace

std::optional<QUuid> WakeSessionOrigin::triggerRuleID() const {
    if (const auto* trigger = as<Trigger>()) {
        return trigger->ruleID;
    }
    return std::nullopt;
}

QJsonValue JsonCodec<WakeSessionOrigin>::write(const WakeSessionOrigin& origin) {
    return jsonUnion(QString::fromLatin1(WakeSessionOrigin::caseNames[origin.value.index()]), payloadOf(origin));
}

JsonResult<WakeSessionOrigin> JsonCodec<WakeSessionOrigin>::read(const QJsonValue& json, const QString& path) {
    return readJsonUnion<WakeSessionOrigin>(json, path, WakeSessionOrigin::caseNames, readCase);
}

}  // namespace tavigo
