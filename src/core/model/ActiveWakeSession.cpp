#include "core/model/ActiveWakeSession.h"

#include <QJsonObject>
#include <algorithm>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

double ActiveWakeSession::elapsedSeconds(const QDateTime& at) const {
    return std::max(0.0, secondsBetween(startedAt, at));
}

std::optional<double> ActiveWakeSession::remainingSeconds(const QDateTime& at) const {
    if (!endsAt) {
        return std::nullopt;
    }
    return std::max(0.0, secondsBetween(at, *endsAt));
}

std::optional<double> ActiveWakeSession::progressFraction(const QDateTime& at) const {
    if (!endsAt) {
        return std::nullopt;
    }
    const double total = secondsBetween(startedAt, *endsAt);
    if (total <= 0) {
        return 1.0;
    }
    return std::clamp(secondsBetween(startedAt, at) / total, 0.0, 1.0);
}

QJsonValue JsonCodec<ActiveWakeSession>::write(const ActiveWakeSession& session) {
    QJsonObject object{
        {"id", toJson(session.id)},
        {"mode", toJson(session.mode)},
        {"policy", toJson(session.policy)},
        {"origin", toJson(session.origin)},
        {"startedAt", toJson(session.startedAt)},
        {"pausedByUser", session.pausedByUser},
    };
    insertOptional(object, u"endsAt", session.endsAt);
    insertOptional(object, u"watchedFileLastSize", session.watchedFileLastSize);
    insertOptional(object, u"watchedFileLastModifiedAt", session.watchedFileLastModifiedAt);
    insertOptional(object, u"watchedFileLastChangeObservedAt", session.watchedFileLastChangeObservedAt);
    return object;
}

JsonResult<ActiveWakeSession> JsonCodec<ActiveWakeSession>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(ActiveWakeSession{
        reader.required<QUuid>(u"id"),
        reader.required<WakeSessionMode>(u"mode"),
        reader.required<WakePowerPolicy>(u"policy"),
        reader.required<WakeSessionOrigin>(u"origin"),
        reader.required<QDateTime>(u"startedAt"),
        reader.optional<QDateTime>(u"endsAt"),
        reader.optional<quint64>(u"watchedFileLastSize"),
        reader.optional<QDateTime>(u"watchedFileLastModifiedAt"),
        reader.optional<QDateTime>(u"watchedFileLastChangeObservedAt"),
        reader.required<bool>(u"pausedByUser"),
    });
}

}  // namespace tavigo
