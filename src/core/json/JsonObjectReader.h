#pragma once

#include <QJsonObject>
#include <optional>

#include "core/json/JsonCodec.h"

namespace tavigo {

// Reads the fields of one JSON object strictly: a required key that is missing or null, or any value
// of the wrong type, is an error; keys that are not read are ignored. The first error is kept and
// every later read is skipped, so a record reader reads all its fields and then calls `finish`:
//
//   JsonObjectReader reader(json, path);
//   WakePowerPolicy policy{reader.required<bool>(u"keepDisplayAwake"), ...};
//   return reader.finish(std::move(policy));
class JsonObjectReader {
public:
    JsonObjectReader(const QJsonValue& json, QString path);

    template <class T>
    T required(QStringView key) {
        const QJsonValue value = lookup(key);
        if (value.isUndefined() || value.isNull()) {
            if (!error_) {
                error_ = JsonError{jsonChildPath(path_, key), QStringLiteral("missing required value")};
            }
            return T{};
        }
        return decode<T>(value, key).value_or(T{});
    }

    // Absent when the key is missing or null; a present value of the wrong type is an error.
    template <class T>
    std::optional<T> optional(QStringView key) {
        const QJsonValue value = lookup(key);
        if (value.isUndefined() || value.isNull()) {
            return std::nullopt;
        }
        return decode<T>(value, key);
    }

    // The fallback when the key is missing or null; a present value of the wrong type is an error.
    template <class T>
    T valueOr(QStringView key, T fallback) {
        return optional<T>(key).value_or(std::move(fallback));
    }

    [[nodiscard]] bool failed() const { return error_.has_value(); }
    [[nodiscard]] const std::optional<JsonError>& error() const { return error_; }
    [[nodiscard]] const QString& path() const { return path_; }

    template <class T>
    JsonResult<T> finish(T value) const {
        if (error_) {
            return fail(*error_);
        }
        return value;
    }

private:
    // Undefined once an error has been recorded, so that nothing more is read.
    [[nodiscard]] QJsonValue lookup(QStringView key) const;

    template <class T>
    std::optional<T> decode(const QJsonValue& value, QStringView key) {
        JsonResult<T> result = JsonCodec<T>::read(value, jsonChildPath(path_, key));
        if (!result) {
            error_ = result.error();
            return std::nullopt;
        }
        return std::move(result).value();
    }

    QJsonObject object_;
    QString path_;
    std::optional<JsonError> error_;
};

// Writes optional fields by leaving absent ones out, as every stored record does.
template <class T>
void insertOptional(QJsonObject& object, QStringView key, const std::optional<T>& value) {
    if (value) {
        object.insert(key, toJson(*value));
    }
}

}  // namespace tavigo
