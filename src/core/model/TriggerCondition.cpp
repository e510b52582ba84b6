#include "core/model/TriggerCondition.h"

#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/Overloaded.h"
#include "core/json/JsonUnion.h"

namespace tavigo {

namespace {

using C = TriggerCondition;

// A threshold as its whole part, truncated toward zero ("64.9" -> "64", "-0.5" -> "0").
QString truncatedText(double value) {
    // Adding 0.0 turns a negative zero into a positive one.
    return QString::number(std::trunc(value) + 0.0, 'f', 0);
}

QString scheduleId(const C::ScheduleWindow& window) {
    std::vector<int> days = window.weekdays;
    std::sort(days.begin(), days.end());
    QStringList dayTexts;
    for (int day : days) {
        dayTexts.append(QString::number(day));
    }
    return QStringLiteral("sched:[%1]:%2:%3-%4:%5")
        .arg(dayTexts.join(QStringLiteral(", ")))
        .arg(window.startHour)
        .arg(window.startMinute)
        .arg(window.endHour)
        .arg(window.endMinute);
}

QJsonObject payloadOf(const TriggerCondition& condition) {
    return std::visit(
        Overloaded{
            [](const C::PowerSource& c) {
                return QJsonObject{{"_0", enumToString(c.requirement)}};
            },
            [](const C::BatteryLevel& c) {
                return QJsonObject{{"comparison", enumToString(c.comparison)}, {"percent", c.percent}};
            },
            [](const C::AppRunning& c) {
                return QJsonObject{{"bundleIdentifier", c.bundleIdentifier}, {"appName", c.appName}};
            },
            [](const C::AppFrontmost& c) {
                return QJsonObject{{"bundleIdentifier", c.bundleIdentifier}, {"appName", c.appName}};
            },
            [](const C::ExternalDisplayConnected& c) {
                return QJsonObject{{"minimumExternalCount", c.minimumExternalCount}};
            },
            [](const C::WifiConnected& c) {
                QJsonObject payload;
                insertOptional(payload, u"ssidFilter", c.ssidFilter);
                return payload;
            },
            [](const C::ScheduleWindow& c) {
                return QJsonObject{{"weekdays", toJson(c.weekdays)},
                                   {"startHour", c.startHour},
                                   {"startMinute", c.startMinute},
                                   {"endHour", c.endHour},
                                   {"endMinute", c.endMinute}};
            },
            [](const C::CpuUsageAbove& c) {
                return QJsonObject{{"percent", c.percent}};
            },
            [](const C::ExternalVolumeMounted& c) {
                QJsonObject payload;
                insertOptional(payload, u"volumeNameFilter", c.volumeNameFilter);
                return payload;
            },
            [](const C::NetworkThroughputAbove& c) {
                return QJsonObject{{"kilobytesPerSecond", c.kilobytesPerSecond}};
            },
            [](const C::AudioPlaying&) { return QJsonObject{}; },
        },
        condition.value);
}

// Braced initialisers evaluate left to right, so fields are read, and errors reported, in order.
TriggerCondition readCase(std::size_t index, JsonObjectReader& payload) {
    switch (index) {
        case 0:
            return {C::PowerSource{payload.required<PowerSourceRequirement>(u"_0")}};
        case 1:
            return {C::BatteryLevel{payload.required<BatteryComparison>(u"comparison"),
                                    payload.required<int>(u"percent")}};
        case 2:
            return {C::AppRunning{payload.required<QString>(u"bundleIdentifier"),
                                  payload.required<QString>(u"appName")}};
        case 3:
            return {C::AppFrontmost{payload.required<QString>(u"bundleIdentifier"),
                                    payload.required<QString>(u"appName")}};
        case 4:
            return {C::ExternalDisplayConnected{payload.required<int>(u"minimumExternalCount")}};
        case 5:
            return {C::WifiConnected{payload.optional<QString>(u"ssidFilter")}};
        case 6:
            return {
                C::ScheduleWindow{payload.required<std::vector<int>>(u"weekdays"),
                                  payload.required<int>(u"startHour"), payload.required<int>(u"startMinute"),
                                  payload.required<int>(u"endHour"), payload.required<int>(u"endMinute")}};
        case 7:
            return {C::CpuUsageAbove{payload.required<double>(u"percent")}};
        case 8:
            return {C::ExternalVolumeMounted{payload.optional<QString>(u"volumeNameFilter")}};
        case 9:
            return {C::NetworkThroughputAbove{payload.required<double>(u"kilobytesPerSecond")}};
        default:
            return {C::AudioPlaying{}};
    }
}

}  // namespace

QString TriggerCondition::id() const {
    const auto orAny = [](const std::optional<QString>& filter) {
        return filter.value_or(QStringLiteral("*"));
    };
    return std::visit(
        Overloaded{
            [](const PowerSource& c) { return QStringLiteral("power:") + enumToString(c.requirement); },
            [](const BatteryLevel& c) {
                return QStringLiteral("battery:%1:%2").arg(enumToString(c.comparison)).arg(c.percent);
            },
            [](const AppRunning& c) { return QStringLiteral("appRun:") + c.bundleIdentifier; },
            [](const AppFrontmost& c) { return QStringLiteral("appFront:") + c.bundleIdentifier; },
            [](const ExternalDisplayConnected& c) {
                return QStringLiteral("display:") + QString::number(c.minimumExternalCount);
            },
            [&](const WifiConnected& c) { return QStringLiteral("wifi:") + orAny(c.ssidFilter); },
            [](const ScheduleWindow& c) { return scheduleId(c); },
            [](const CpuUsageAbove& c) { return QStringLiteral("cpu:") + truncatedText(c.percent); },
            [&](const ExternalVolumeMounted& c) {
                return QStringLiteral("vol:") + orAny(c.volumeNameFilter);
            },
            [](const NetworkThroughputAbove& c) {
                return QStringLiteral("net:") + truncatedText(c.kilobytesPerSecond);
            },
            [](const AudioPlaying&) { return QStringLiteral("audio:playing"); },
        },
        value);
}

QJsonValue JsonCodec<TriggerCondition>::write(const TriggerCondition& condition) {
    return jsonUnion(QString::fromLatin1(TriggerCondition::caseNames[condition.value.index()]),
                     payloadOf(condition));
}

JsonResult<TriggerCondition> JsonCodec<TriggerCondition>::read(const QJsonValue& json, const QString& path) {
    return readJsonUnion<TriggerCondition>(json, path, TriggerCondition::caseNames, readCase);
}

}  // namespace tavigo
