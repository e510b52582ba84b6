#pragma once

#include <QByteArray>
#include <QJsonValue>

#include "core/json/JsonCodec.h"

namespace tavigo {

// The text form of every stored and exported document (an object or an array): pretty-printed,
// keys sorted.
QByteArray prettyJson(const QJsonValue& value);

// Parses a whole document; a syntax error names its offset.
JsonResult<QJsonValue> parseJson(const QByteArray& text);

}  // namespace tavigo
