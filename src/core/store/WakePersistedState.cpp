#include "core/store/WakePersistedState.h"

#include <QJsonObject>

#include "core/json/JsonDocument.h"
#include "core/json/JsonObjectReader.h"

namespace tavigo {

WakePersistedState WakePersistedState::defaults(bool isTurkish) {
    return {currentSchemaVersion,
            WakeSettings{},
            WakeTriggerRule::defaultTemplates(isTurkish),
            {},
            QuickDurationPreset::defaults()};
}

QByteArray WakePersistedState::toFileText() const {
    return prettyJson(toJson(*this));
}

JsonResult<WakePersistedState> WakePersistedState::fromFileText(const QByteArray& text) {
    const JsonResult<QJsonValue> json = parseJson(text);
    if (!json) {
        return fail(json.error());
    }
    return fromJson<WakePersistedState>(*json);
}

QJsonValue JsonCodec<WakePersistedState>::write(const WakePersistedState& state) {
    return QJsonObject{
        {"schemaVersion", state.schemaVersion},       {"settings", toJson(state.settings)},
        {"triggers", toJson(state.triggers)},         {"history", toJson(state.history)},
        {"quickPresets", toJson(state.quickPresets)},
    };
}

JsonResult<WakePersistedState> JsonCodec<WakePersistedState>::read(const QJsonValue& json,
                                                                   const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(WakePersistedState{
        reader.required<int>(u"schemaVersion"),
        reader.required<WakeSettings>(u"settings"),
        reader.required<std::vector<WakeTriggerRule>>(u"triggers"),
        reader.required<std::vector<WakeSessionHistoryEntry>>(u"history"),
        reader.required<std::vector<QuickDurationPreset>>(u"quickPresets"),
    });
}

}  // namespace tavigo
