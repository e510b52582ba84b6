#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/json/JsonCodec.h"
#include "core/model/ActiveWakeSession.h"
#include "kit/logging/QuorAppVersion.h"
#include "platform/power/HeldAssertionStatus.h"

namespace tavigo {

// What the running app shows of itself at one moment, as the controller publishes it.
struct TavigoStatusSource {
    std::optional<ActiveWakeSession> activeSession;
    // A session runs and is not paused by the screen lock.
    bool isAwake{};
    HeldAssertionStatus assertionStatus;
    bool isClamshellGuardActive{};
    bool isScreenLocked{};
};

// The answer to a status request over D-Bus and the text behind `tavigo status --json`. Every key is
// always written; what does not apply without a session is null. Clients compute a live countdown
// from `endsAt`; `remainingSeconds` is the whole seconds left when the answer was made.
struct TavigoStatus {
    bool active{};
    bool awake{};
    std::optional<WakeSessionMode> mode;
    std::optional<WakeSessionOrigin> origin;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> endsAt;
    std::optional<qint64> remainingSeconds;
    std::optional<WakePowerPolicy> policy;
    HeldAssertionStatus assertions;
    bool closedDisplay{};
    bool screenLocked{};
    QString version;

    bool operator==(const TavigoStatus&) const = default;
};

// The status of `source` at `now`; the remaining time is rounded up to whole seconds, like the tray's
// countdown, so a session reads 0 only once it is due.
TavigoStatus makeTavigoStatus(const TavigoStatusSource& source, const QDateTime& now,
                              const QuorAppVersion& version);

// The pretty-printed JSON text of a status, keys sorted.
QByteArray tavigoStatusJson(const TavigoStatus& status);

template <>
struct JsonCodec<HeldAssertionStatus> {
    static QJsonValue write(const HeldAssertionStatus& status);
    static JsonResult<HeldAssertionStatus> read(const QJsonValue& json, const QString& path);
};

template <>
struct JsonCodec<TavigoStatus> {
    static QJsonValue write(const TavigoStatus& status);
    static JsonResult<TavigoStatus> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
