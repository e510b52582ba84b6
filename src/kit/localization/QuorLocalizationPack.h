#pragma once

#include <QMap>
#include <QString>

#include "core/json/JsonCodec.h"

namespace tavigo {

using QuorStringMap = QMap<QString, QString>;

// One catalog file in its structured form. Only `strings` (key or English text -> translation) and
// `templates` (English template with {0}, {1} ... -> translated template) take part in resolution;
// the rest describes the file. Every key is optional when reading.
struct QuorLocalizationPack {
    QString code;
    QString nativeName;
    QString englishName;
    bool isRTL{};
    QuorStringMap strings;
    QuorStringMap templates;

    bool operator==(const QuorLocalizationPack&) const = default;
};

// A JSON object whose values are all strings; missing or null gives an empty map.
JsonResult<QuorStringMap> readQuorStringMap(const QJsonValue& json, const QString& path);

template <>
struct JsonCodec<QuorLocalizationPack> {
    static QJsonValue write(const QuorLocalizationPack& pack);
    static JsonResult<QuorLocalizationPack> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
