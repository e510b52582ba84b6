#include "kit/localization/QuorLocalizationPack.h"

#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

namespace {

QJsonObject stringMapToJson(const QuorStringMap& map) {
    QJsonObject object;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        object.insert(entry.key(), entry.value());
    }
    return object;
}

}  // namespace

JsonResult<QuorStringMap> readQuorStringMap(const QJsonValue& json, const QString& path) {
    if (json.isUndefined() || json.isNull()) {
        return QuorStringMap{};
    }
    if (!json.isObject()) {
        return fail(jsonTypeError(path, u"an object"));
    }
    const QJsonObject object = json.toObject();
    QuorStringMap map;
    for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
        if (!entry.value().isString()) {
            return fail(jsonTypeError(jsonChildPath(path, entry.key()), u"a string"));
        }
        map.insert(entry.key(), entry.value().toString());
    }
    return map;
}

QJsonValue JsonCodec<QuorLocalizationPack>::write(const QuorLocalizationPack& pack) {
    return QJsonObject{
        {"code", pack.code},
        {"nativeName", pack.nativeName},
        {"englishName", pack.englishName},
        {"isRTL", pack.isRTL},
        {"strings", stringMapToJson(pack.strings)},
        {"templates", stringMapToJson(pack.templates)},
    };
}

JsonResult<QuorLocalizationPack> JsonCodec<QuorLocalizationPack>::read(const QJsonValue& json,
                                                                       const QString& path) {
    JsonObjectReader reader(json, path);
    QuorLocalizationPack pack{
        reader.valueOr<QString>(u"code", {}),
        reader.valueOr<QString>(u"nativeName", {}),
        reader.valueOr<QString>(u"englishName", {}),
        reader.valueOr<bool>(u"isRTL", false),
        {},
        {},
    };
    if (reader.failed()) {
        return fail(*reader.error());
    }
    const QJsonObject object = json.toObject();
    JsonResult<QuorStringMap> strings =
        readQuorStringMap(object.value(u"strings"), jsonChildPath(path, u"strings"));
    if (!strings) {
        return fail(strings.error());
    }
    JsonResult<QuorStringMap> templates =
        readQuorStringMap(object.value(u"templates"), jsonChildPath(path, u"templates"));
    if (!templates) {
        return fail(templates.error());
    }
    pack.strings = std::move(strings).value();
    pack.templates = std::move(templates).value();
    return pack;
}

}  // namespace tavigo
