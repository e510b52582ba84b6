#pragma once

#include <QJsonObject>
#include <span>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

inline constexpr QStringView kInvalidUnionKeyCount = u"Invalid number of keys found, expected one.";

// The JSON form of a tagged union: an object with exactly one key, the case name, whose value is
// the object of the payload fields (an empty object for a case without payload).
QJsonObject jsonUnion(QStringView caseName, const QJsonObject& payload = {});

// Which case a tagged-union object holds: its one key that is a case name (other keys are ignored).
// Zero or several such keys are an error. On success the result is the index into `caseNames`.
JsonResult<std::size_t> jsonUnionCase(const QJsonValue& json, const QString& path,
                                      std::span<const char* const> caseNames);

// Reads a tagged union: finds the case and hands a reader of its payload to `readCase`, which
// returns the value (reading errors are taken from the payload reader).
template <class T, class ReadCase>
JsonResult<T> readJsonUnion(const QJsonValue& json, const QString& path, std::span<const char* const> caseNames,
                            ReadCase readCase) {
    const JsonResult<std::size_t> index = jsonUnionCase(json, path, caseNames);
    if (!index) {
        return fail(index.error());
    }
    const auto caseName = QLatin1StringView(caseNames[*index]);
    JsonObjectReader payload(json.toObject().value(caseName), jsonChildPath(path, QString(caseName)));
    T value = readCase(*index, payload);
    return payload.finish(std::move(value));
}

}  // namespace tavigo
