#include "core/json/JsonUnion.h"

namespace tavigo {

QJsonObject jsonUnion(QStringView caseName, const QJsonObject& payload) {
    QJsonObject object;
    object.insert(caseName, payload);
    return object;
}

JsonResult<std::size_t> jsonUnionCase(const QJsonValue& json, const QString& path,
                                      std::span<const char* const> caseNames) {
    if (!json.isObject()) {
        return fail(jsonTypeError(path, u"an object"));
    }
    const QJsonObject object = json.toObject();
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < caseNames.size(); ++i) {
        if (!object.contains(QLatin1StringView(caseNames[i]))) {
            continue;
        }
        if (found) {
            return fail(JsonError{path, kInvalidUnionKeyCount.toString()});
        }
        found = i;
    }
    if (!found) {
        return fail(JsonError{path, kInvalidUnionKeyCount.toString()});
    }
    return *found;
}

}  // namespace tavigo
