#include "app/TavigoStatus.h"

#include <QJsonObject>
#include <cmath>

#include "core/json/JsonDocument.h"
#include "core/json/JsonObjectReader.h"

namespace tavigo {

namespace {

template <class T>
QJsonValue jsonOrNull(const std::optional<T>& value) {
    return value ? toJson(*value) : QJsonValue(QJsonValue::Null);
}

}  // namespace

TavigoStatus makeTavigoStatus(const TavigoStatusSource& source, const QDateTime& now,
                              const QuorAppVersion& version) {
    TavigoStatus status;
    status.awake = source.isAwake;
    status.assertions = source.assertionStatus;
    status.closedDisplay = source.isClamshellGuardActive;
    status.screenLocked = source.isScreenLocked;
    status.version = version.shortVersion;
    if (const std::optional<ActiveWakeSession>& session = source.activeSession) {
        status.active = true;
        status.mode = session->mode;
        status.origin = session->origin;
        status.startedAt = session->startedAt;
        status.endsAt = session->endsAt;
        status.policy = session->policy;
        if (const std::optional<double> remaining = session->remainingSeconds(now)) {
            status.remainingSeconds = static_cast<qint64>(std::ceil(*remaining));
        }
    }
    return status;
}

QByteArray tavigoStatusJson(const TavigoStatus& status) {
    return prettyJson(toJson(status));
}

QJsonValue JsonCodec<HeldAssertionStatus>::write(const HeldAssertionStatus& status) {
    return QJsonObject{
        {"displayAssertionActive", status.displayAssertionActive},
        {"systemAssertionActive", status.systemAssertionActive},
        {"closedDisplayAssertionActive", status.closedDisplayAssertionActive},
        {"processActivityActive", status.processActivityActive},
    };
}

JsonResult<HeldAssertionStatus> JsonCodec<HeldAssertionStatus>::read(const QJsonValue& json,
                                                                     const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(HeldAssertionStatus{
        reader.required<bool>(u"displayAssertionActive"),
        reader.required<bool>(u"systemAssertionActive"),
        reader.required<bool>(u"closedDisplayAssertionActive"),
        reader.required<bool>(u"processActivityActive"),
    });
}

QJsonValue JsonCodec<TavigoStatus>::write(const TavigoStatus& status) {
    return QJsonObject{
        {"active", status.active},
        {"awake", status.awake},
        {"mode", jsonOrNull(status.mode)},
        {"origin", jsonOrNull(status.origin)},
        {"startedAt", jsonOrNull(status.startedAt)},
        {"endsAt", jsonOrNull(status.endsAt)},
        {"remainingSeconds", jsonOrNull(status.remainingSeconds)},
        {"policy", jsonOrNull(status.policy)},
        {"assertions", toJson(status.assertions)},
        {"closedDisplay", status.closedDisplay},
        {"screenLocked", status.screenLocked},
        {"version", status.version},
    };
}

JsonResult<TavigoStatus> JsonCodec<TavigoStatus>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(TavigoStatus{
        reader.required<bool>(u"active"),
        reader.required<bool>(u"awake"),
        reader.optional<WakeSessionMode>(u"mode"),
        reader.optional<WakeSessionOrigin>(u"origin"),
        reader.optional<QDateTime>(u"startedAt"),
        reader.optional<QDateTime>(u"endsAt"),
        reader.optional<qint64>(u"remainingSeconds"),
        reader.optional<WakePowerPolicy>(u"policy"),
        reader.required<HeldAssertionStatus>(u"assertions"),
        reader.required<bool>(u"closedDisplay"),
        reader.required<bool>(u"screenLocked"),
        reader.required<QString>(u"version"),
    });
}

}  // namespace tavigo
