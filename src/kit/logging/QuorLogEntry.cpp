#include "kit/logging/QuorLogEntry.h"

#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

QString quorLogEntryPlainText(const QuorLogEntry& entry) {
    return QStringLiteral("[%1] [%2] [v%3#%4] [%5] %6")
        .arg(entry.timestamp, quorLogLevelLabel(entry.level), entry.version, entry.build, entry.category,
             entry.message);
}

QJsonValue JsonCodec<QuorLogEntry>::write(const QuorLogEntry& entry) {
    return QJsonObject{
        {"id", entry.id},
        {"timestamp", entry.timestamp},
        {"level", toJson(entry.level)},
        {"category", entry.category},
        {"message", entry.message},
        {"version", entry.version},
        {"build", entry.build},
    };
}

JsonResult<QuorLogEntry> JsonCodec<QuorLogEntry>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(QuorLogEntry{
        reader.required<QString>(u"id"),
        reader.required<QString>(u"timestamp"),
        reader.required<QuorLogLevel>(u"level"),
        reader.required<QString>(u"category"),
        reader.required<QString>(u"message"),
        reader.required<QString>(u"version"),
        reader.required<QString>(u"build"),
    });
}

}  // namespace tavigo
