#include "core/json/JsonDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavigo {

QByteArray prettyJson(const QJsonValue& value) {
    // QJsonObject keeps its keys sorted, so the indented form is already in key order.
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    }
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
}

JsonResult<QJsonValue> parseJson(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        return fail(JsonError{{}, QStringLiteral("not valid JSON at offset %1: %2")
                                      .arg(error.offset)
                                      .arg(error.errorString())});
    }
    if (document.isArray()) {
        return QJsonValue(document.array());
    }
    return QJsonValue(document.object());
}

}  // namespace tavigo
