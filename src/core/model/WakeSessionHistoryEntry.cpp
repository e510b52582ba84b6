#include "core/model/WakeSessionHistoryEntry.h"

#include <QJsonObject>
#include <algorithm>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

WakeSessionHistoryEntry WakeSessionHistoryEntry::make(QDateTime startedAt, QDateTime endedAt, double durationSeconds,
                                                      QString modeKey, QString originLabel, WakeEndReason endReason,
                                                      bool keptDisplayAwake, bool keptSystemAwake) {
    return WakeSessionHistoryEntry{
        QUuid::createUuid(),     std::move(startedAt), std::move(endedAt), std::max(0.0, durationSeconds),
        std::move(modeKey),      std::move(originLabel), endReason,        keptDisplayAwake,
        keptSystemAwake,
    };
}

QJsonValue JsonCodec<WakeSessionHistoryEntry>::write(const WakeSessionHistoryEntry& entry) {
    return QJsonObject{
        {"id", toJson(entry.id)},
        {"startedAt", toJson(entry.startedAt)},
        {"endedAt", toJson(entry.endedAt)},
        {"durationSeconds", entry.durationSeconds},
        {"modeKey", entry.modeKey},
        {"originLabel", entry.originLabel},
        {"endReason", toJson(entry.endReason)},
        {"keptDisplayAwake", entry.keptDisplayAwake},
        {"keptSystemAwake", entry.keptSystemAwake},
    };
}

JsonResult<WakeSessionHistoryEntry> JsonCodec<WakeSessionHistoryEntry>::read(const QJsonValue& json,
                                                                             const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(WakeSessionHistoryEntry{
        reader.required<QUuid>(u"id"),
        reader.required<QDateTime>(u"startedAt"),
        reader.required<QDateTime>(u"endedAt"),
        reader.required<double>(u"durationSeconds"),
        reader.required<QString>(u"modeKey"),
        reader.required<QString>(u"originLabel"),
        reader.required<WakeEndReason>(u"endReason"),
        reader.required<bool>(u"keptDisplayAwake"),
        reader.required<bool>(u"keptSystemAwake"),
    });
}

}  // namespace tavigo
