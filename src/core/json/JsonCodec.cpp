#include "core/json/JsonCodec.h"

#include <QRegularExpression>
#include <limits>

#include "core/json/IsoDate.h"

namespace tavigo {

namespace {

// The whole-number value of a JSON number, or nothing for a fraction or a number outside 64 bits.
std::optional<qint64> wholeNumber(const QJsonValue& json) {
    if (!json.isDouble()) {
        return std::nullopt;
    }
    const qint64 first = json.toInteger(0);
    const qint64 second = json.toInteger(1);
    if (first != second) {
        return std::nullopt;
    }
    return first;
}

}  // namespace

JsonError jsonTypeError(const QString& path, QStringView expected) {
    return JsonError{path, QStringLiteral("expected %1").arg(expected)};
}

JsonResult<bool> JsonCodec<bool>::read(const QJsonValue& json, const QString& path) {
    if (!json.isBool()) {
        return fail(jsonTypeError(path, u"a boolean"));
    }
    return json.toBool();
}

JsonResult<int> JsonCodec<int>::read(const QJsonValue& json, const QString& path) {
    const std::optional<qint64> number = wholeNumber(json);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return fail(jsonTypeError(path, u"a 32-bit integer"));
    }
    return static_cast<int>(*number);
}

JsonResult<qint64> JsonCodec<qint64>::read(const QJsonValue& json, const QString& path) {
    const std::optional<qint64> number = wholeNumber(json);
    if (!number) {
        return fail(jsonTypeError(path, u"a 64-bit integer"));
    }
    return *number;
}

JsonResult<quint32> JsonCodec<quint32>::read(const QJsonValue& json, const QString& path) {
    const std::optional<qint64> number = wholeNumber(json);
    if (!number || *number < 0 || *number > std::numeric_limits<quint32>::max()) {
        return fail(jsonTypeError(path, u"an unsigned 32-bit integer"));
    }
    return static_cast<quint32>(*number);
}

QJsonValue JsonCodec<quint64>::write(quint64 value) {
    // File sizes never come near 2^63; JSON numbers beyond it would lose precision anyway.
    const auto bounded = std::min<quint64>(value, static_cast<quint64>(std::numeric_limits<qint64>::max()));
    return static_cast<qint64>(bounded);
}

JsonResult<quint64> JsonCodec<quint64>::read(const QJsonValue& json, const QString& path) {
    const std::optional<qint64> number = wholeNumber(json);
    if (!number || *number < 0) {
        return fail(jsonTypeError(path, u"an unsigned integer"));
    }
    return static_cast<quint64>(*number);
}

JsonResult<double> JsonCodec<double>::read(const QJsonValue& json, const QString& path) {
    if (!json.isDouble()) {
        return fail(jsonTypeError(path, u"a number"));
    }
    return json.toDouble();
}

JsonResult<QString> JsonCodec<QString>::read(const QJsonValue& json, const QString& path) {
    if (!json.isString()) {
        return fail(jsonTypeError(path, u"a string"));
    }
    return json.toString();
}

QJsonValue JsonCodec<QUuid>::write(const QUuid& value) {
    return value.toString(QUuid::WithoutBraces).toUpper();
}

JsonResult<QUuid> JsonCodec<QUuid>::read(const QJsonValue& json, const QString& path) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    const QString text = json.toString();
    if (!json.isString() || !pattern.match(text).hasMatch()) {
        return fail(jsonTypeError(path, u"a UUID text"));
    }
    return QUuid::fromString(text);
}

QJsonValue JsonCodec<QDateTime>::write(const QDateTime& value) {
    return isoDateText(value);
}

JsonResult<QDateTime> JsonCodec<QDateTime>::read(const QJsonValue& json, const QString& path) {
    if (!json.isString()) {
        return fail(jsonTypeError(path, u"an ISO 8601 date text"));
    }
    if (std::optional<QDateTime> date = parseIsoDate(json.toString())) {
        return *date;
    }
    return fail(JsonError{path, QStringLiteral("\"%1\" is not an ISO 8601 date-time in whole seconds with a zone")
                                    .arg(json.toString())});
}

QJsonValue JsonCodec<QStringList>::write(const QStringList& value) {
    return QJsonArray::fromStringList(value);
}

JsonResult<QStringList> JsonCodec<QStringList>::read(const QJsonValue& json, const QString& path) {
    JsonResult<std::vector<QString>> strings = JsonCodec<std::vector<QString>>::read(json, path);
    if (!strings) {
        return fail(strings.error());
    }
    return QStringList(strings->begin(), strings->end());
}

}  // namespace tavigo
