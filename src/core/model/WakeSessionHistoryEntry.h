#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include "core/model/WakeEndReason.h"
#include "core/json/JsonCodec.h"

namespace tavigo {

// The record kept of a finished session.
struct WakeSessionHistoryEntry {
    QUuid id;
    QDateTime startedAt;
    QDateTime endedAt;
    double durationSeconds{};
    QString modeKey;
    QString originLabel;
    WakeEndReason endReason{};
    bool keptDisplayAwake{};
    bool keptSystemAwake{};

    // Builds an entry in memory with a fresh id; a negative duration becomes 0. (Entries read from
    // the state file are kept exactly as stored.)
    static WakeSessionHistoryEntry make(QDateTime startedAt, QDateTime endedAt, double durationSeconds,
                                        QString modeKey, QString originLabel, WakeEndReason endReason,
                                        bool keptDisplayAwake, bool keptSystemAwake);

    bool operator==(const WakeSessionHistoryEntry&) const = default;
};

template <>
struct JsonCodec<WakeSessionHistoryEntry> {
    static QJsonValue write(const WakeSessionHistoryEntry& entry);
    static JsonResult<WakeSessionHistoryEntry> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
