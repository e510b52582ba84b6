#pragma once

#include <QByteArray>
#include <vector>

#include "core/json/JsonCodec.h"
#include "core/model/QuickDurationPreset.h"
#include "core/model/WakeSessionHistoryEntry.h"
#include "core/model/WakeSettings.h"
#include "core/model/WakeTriggerRule.h"

namespace tavigo {

// Everything the application remembers between runs: the content of the state file. The running
// session is not part of it; after a restart the application begins idle.
struct WakePersistedState {
    // Version 1 was the layout whose quick toggle defaulted to one hour.
    static constexpr int currentSchemaVersion = 2;

    int schemaVersion{currentSchemaVersion};
    WakeSettings settings;
    // Automation rules in the user's order.
    std::vector<WakeTriggerRule> triggers;
    // Finished sessions, newest first.
    std::vector<WakeSessionHistoryEntry> history;
    // The preset buttons in display order.
    std::vector<QuickDurationPreset> quickPresets;

    // The state of a first launch: default settings, the starter rules in the given language, no
    // history and the built-in presets.
    static WakePersistedState defaults(bool isTurkish);

    // The file's text: pretty-printed, keys sorted.
    [[nodiscard]] QByteArray toFileText() const;

    // Reads a whole file strictly; the error names the key that failed.
    static JsonResult<WakePersistedState> fromFileText(const QByteArray& text);

    bool operator==(const WakePersistedState&) const = default;
};

template <>
struct JsonCodec<WakePersistedState> {
    static QJsonValue write(const WakePersistedState& state);
    static JsonResult<WakePersistedState> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
