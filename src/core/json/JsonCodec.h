#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUuid>
#include <concepts>
#include <map>
#include <vector>

#include "core/Result.h"
#include "core/json/EnumTraits.h"
#include "core/json/JsonError.h"

namespace tavigo {

template <class T>
using JsonResult = Result<T, JsonError>;

// How one type is written to and read from JSON. Every stored type specialises it with
//   static QJsonValue write(const T&);
//   static JsonResult<T> read(const QJsonValue&, const QString& path);
// `path` locates the value in the document for error descriptions.
template <class T>
struct JsonCodec;

template <class T>
QJsonValue toJson(const T& value) {
    return JsonCodec<T>::write(value);
}

template <class T>
JsonResult<T> fromJson(const QJsonValue& json, const QString& path = {}) {
    return JsonCodec<T>::read(json, path);
}

JsonError jsonTypeError(const QString& path, QStringView expected);

template <>
struct JsonCodec<bool> {
    static QJsonValue write(bool value) { return value; }
    static JsonResult<bool> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<int> {
    static QJsonValue write(int value) { return value; }
    static JsonResult<int> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<qint64> {
    static QJsonValue write(qint64 value) { return value; }
    static JsonResult<qint64> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<quint32> {
    static QJsonValue write(quint32 value) { return static_cast<qint64>(value); }
    static JsonResult<quint32> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<quint64> {
    static QJsonValue write(quint64 value);
    static JsonResult<quint64> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<double> {
    static QJsonValue write(double value) { return value; }
    static JsonResult<double> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<QString> {
    static QJsonValue write(const QString& value) { return value; }
    static JsonResult<QString> read(const QJsonValue& json, const QString& path);
};

// UUIDs are their 36-character upper-case text.
template <>
struct JsonCodec<QUuid> {
    static QJsonValue write(const QUuid& value);
    static JsonResult<QUuid> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<QDateTime> {
    static QJsonValue write(const QDateTime& value);
    static JsonResult<QDateTime> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<QStringList> {
    static QJsonValue write(const QStringList& value);
    static JsonResult<QStringList> read(const QJsonValue& json, const QString& path);
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static QJsonValue write(const std::vector<T>& values) {
        QJsonArray array;
        for (const T& value : values) {
            array.append(JsonCodec<T>::write(value));
        }
        return array;
    }

    static JsonResult<std::vector<T>> read(const QJsonValue& json, const QString& path) {
        if (!json.isArray()) {
            return fail(jsonTypeError(path, u"an array"));
        }
        const QJsonArray array = json.toArray();
        std::vector<T> values;
        values.reserve(static_cast<std::size_t>(array.size()));
        for (qsizetype i = 0; i < array.size(); ++i) {
            JsonResult<T> element = JsonCodec<T>::read(array.at(i), jsonIndexPath(path, i));
            if (!element) {
                return fail(element.error());
            }
            values.push_back(std::move(element).value());
        }
        return values;
    }
};

// Maps keyed by text are JSON objects.
template <class T>
struct JsonCodec<std::map<QString, T>> {
    static QJsonValue write(const std::map<QString, T>& values) {
        QJsonObject object;
        for (const auto& [key, value] : values) {
            object.insert(key, JsonCodec<T>::write(value));
        }
        return object;
    }

    static JsonResult<std::map<QString, T>> read(const QJsonValue& json, const QString& path) {
        if (!json.isObject()) {
            return fail(jsonTypeError(path, u"an object"));
        }
        const QJsonObject object = json.toObject();
        std::map<QString, T> values;
        for (auto it = object.begin(); it != object.end(); ++it) {
            JsonResult<T> element = JsonCodec<T>::read(it.value(), jsonChildPath(path, it.key()));
            if (!element) {
                return fail(element.error());
            }
            values.emplace(it.key(), std::move(element).value());
        }
        return values;
    }
};

template <class E>
concept JsonEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::names;
};

// Enumerations without payload are their case-name texts; an unknown text is a reading error.
template <JsonEnum E>
struct JsonCodec<E> {
    static QJsonValue write(E value) { return enumToString(value); }

    static JsonResult<E> read(const QJsonValue& json, const QString& path) {
        if (!json.isString()) {
            return fail(jsonTypeError(path, u"a string"));
        }
        if (auto value = enumFromString<E>(json.toString())) {
            return *value;
        }
        return fail(JsonError{path, QStringLiteral("unknown value \"%1\"").arg(json.toString())});
    }
};

}  // namespace tavigo
