#include "core/json/JsonObjectReader.h"

namespace tavigo {

JsonObjectReader::JsonObjectReader(const QJsonValue& json, QString path) : path_(std::move(path)) {
    if (json.isObject()) {
        object_ = json.toObject();
    } else {
        error_ = jsonTypeError(path_, u"an object");
    }
}

QJsonValue JsonObjectReader::lookup(QStringView key) const {
    if (error_) {
        return QJsonValue(QJsonValue::Undefined);
    }
    return object_.value(key);
}

}  // namespace tavigo
