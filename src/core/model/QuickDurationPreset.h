#pragma once

#include <QString>
#include <QUuid>
#include <vector>

#include "core/model/WakeSessionMode.h"

namespace tavigo {

// A one-click session preset.
struct QuickDurationPreset {
    QUuid id;
    QString titleEN;
    QString titleTR;
    QString shortTag;
    WakeSessionMode mode;

    // The six built-in presets. Their ids are made on first use and stay the same for the life of
    // the process.
    static const std::vector<QuickDurationPreset>& defaults();

    bool operator==(const QuickDurationPreset&) const = default;
};

template <>
struct JsonCodec<QuickDurationPreset> {
    static QJsonValue write(const QuickDurationPreset& preset);
    static JsonResult<QuickDurationPreset> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
