#include "core/model/WakeSessionMode.h"

#include "core/Overloaded.h"
#include "core/json/JsonUnion.h"

namespace tavigo {

namespace {

QJsonObject payloadOf(const WakeSessionMode& mode) {
    using M = WakeSessionMode;
    return std::visit(Overloaded{
                          [](const M::Indefinitely&) { return QJsonObject{}; },
                          [](const M::Duration& c) { return QJsonObject{{"seconds", c.seconds}}; },
                          [](const M::UntilTime& c) {
                              return QJsonObject{{"hour", c.hour}, {"minute", c.minute}};
                          },
                          [](const M::WhileAppRunning& c) {
                              return QJsonObject{{"bundleIdentifier", c.bundleIdentifier}, {"appName", c.appName}};
                          },
                          [](const M::WhileFileActive& c) {
                              return QJsonObject{{"path", c.path}, {"idleGraceSeconds", c.idleGraceSeconds}};
                          },
                          [](const M::UntilBatteryPercent& c) {
                              return QJsonObject{{"minimumPercent", c.minimumPercent}};
                          },
                          [](const M::WhileProcessRunning& c) {
                              return QJsonObject{{"processID", c.processID}, {"commandName", c.commandName}};
                          },
                      },
                      mode.value);
}

// Braced initialisers evaluate left to right, so fields are read, and errors reported, in order.
WakeSessionMode readCase(std::size_t index, JsonObjectReader& payload) {
    using M = WakeSessionMode;
    switch (index) {
        case 1:
            return {M::Duration{payload.required<double>(u"seconds")}};
        case 2:
            return {M::UntilTime{payload.required<int>(u"hour"), payload.required<int>(u"minute")}};
        case 3:
            return {M::WhileAppRunning{payload.required<QString>(u"bundleIdentifier"),
                                       payload.required<QString>(u"appName")}};
        case 4:
            return {M::WhileFileActive{payload.required<QString>(u"path"),
                                       payload.required<double>(u"idleGraceSeconds")}};
        case 5:
            return {M::UntilBatteryPercent{payload.required<int>(u"minimumPercent")}};
        case 6:
            return {M::WhileProcessRunning{payload.required<int>(u"processID"),
                                           payload.required<QString>(u"commandName")}};
        default:
            return {M::Indefinitely{}};
    }
}

}  // namespace

QString WakeSessionMode::kindKey() const {
    return QLatin1StringView(caseNames[value.index()]);
}

QJsonValue JsonCodec<WakeSessionMode>::write(const WakeSessionMode& mode) {
    return jsonUnion(mode.kindKey(), payloadOf(mode));
}

JsonResult<WakeSessionMode> JsonCodec<WakeSessionMode>::read(const QJsonValue& json, const QString& path) {
    return readJsonUnion<WakeSessionMode>(json, path, WakeSessionMode::caseNames, readCase);
}

}  // namespace tavigo
