#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>
#include <optional>

#include "core/model/WakePowerPolicy.h"
#include "core/model/WakeSessionMode.h"
#include "core/model/WakeSessionOrigin.h"

namespace tavigo {

// The running session.
struct ActiveWakeSession {
    QUuid id;
    WakeSessionMode mode;
    WakePowerPolicy policy;
    WakeSessionOrigin origin;
    QDateTime startedAt;
    // The planned end for duration and until-time sessions.
    std::optional<QDateTime> endsAt;
    std::optional<quint64> watchedFileLastSize;
    std::optional<QDateTime> watchedFileLastModifiedAt;
    std::optional<QDateTime> watchedFileLastChangeObservedAt;
    bool pausedByUser{};

    // Seconds since the start, never below 0.
    [[nodiscard]] double elapsedSeconds(const QDateTime& at) const;
    // Seconds left until `endsAt`, never below 0; absent without a planned end.
    [[nodiscard]] std::optional<double> remainingSeconds(const QDateTime& at) const;
    // How far along the planned span `at` lies, 0 to 1; absent without a planned end.
    [[nodiscard]] std::optional<double> progressFraction(const QDateTime& at) const;

    bool operator==(const ActiveWakeSession&) const = default;
};

// Seconds from `from` to `to`, negative when `to` is earlier.
double secondsBetween(const QDateTime& from, const QDateTime& to);

template <>
struct JsonCodec<ActiveWakeSession> {
    static QJsonValue write(const ActiveWakeSession& session);
    static JsonResult<ActiveWakeSession> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
