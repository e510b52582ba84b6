#pragma once

#include <QString>

#include "core/json/JsonCodec.h"
#include "kit/logging/QuorLogLevel.h"

namespace tavigo {

// One line of the log file. `timestamp` is kept as written (UTC with milliseconds) and `message` is
// already masked.
struct QuorLogEntry {
    QString id;
    QString timestamp;
    QuorLogLevel level{QuorLogLevel::info};
    QString category;
    QString message;
    QString version;
    QString build;

    bool operator==(const QuorLogEntry&) const = default;
};

// "[timestamp] [LABEL] [vVERSION#BUILD] [category] message", the line of the plain-text export.
QString quorLogEntryPlainText(const QuorLogEntry& entry);

template <>
struct JsonCodec<QuorLogEntry> {
    static QJsonValue write(const QuorLogEntry& entry);
    static JsonResult<QuorLogEntry> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
