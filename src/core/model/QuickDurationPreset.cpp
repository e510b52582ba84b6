#include "core/model/QuickDurationPreset.h"

#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

const std::vector<QuickDurationPreset>& QuickDurationPreset::defaults() {
    // A function-local static is built once, thread-safely, on first use.
    static const std::vector<QuickDurationPreset> presets{
        {QUuid::createUuid(), QStringLiteral("15 Minutes"), QStringLiteral("15 Dakika"), QStringLiteral("15m"),
         WakeSessionMode::duration(900)},
        {QUuid::createUuid(), QStringLiteral("30 Minutes"), QStringLiteral("30 Dakika"), QStringLiteral("30m"),
         WakeSessionMode::duration(1800)},
        {QUuid::createUuid(), QStringLiteral("1 Hour"), QStringLiteral("1 Saat"), QStringLiteral("1h"),
         WakeSessionMode::duration(3600)},
        {QUuid::createUuid(), QStringLiteral("2 Hours"), QStringLiteral("2 Saat"), QStringLiteral("2h"),
         WakeSessionMode::duration(7200)},
        {QUuid::createUuid(), QStringLiteral("4 Hours"), QStringLiteral("4 Saat"), QStringLiteral("4h"),
         WakeSessionMode::duration(14400)},
        {QUuid::createUuid(), QStringLiteral("Indefinitely"), QStringLiteral("Süresiz"), QStringLiteral("∞"),
         WakeSessionMode::indefinitely()},
    };
    return presets;
}

QJsonValue JsonCodec<QuickDurationPreset>::write(const QuickDurationPreset& preset) {
    return QJsonObject{
        {"id", toJson(preset.id)},
        {"titleEN", preset.titleEN},
        {"titleTR", preset.titleTR},
        {"shortTag", preset.shortTag},
        {"mode", toJson(preset.mode)},
    };
}

JsonResult<QuickDurationPreset> JsonCodec<QuickDurationPreset>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(QuickDurationPreset{
        reader.required<QUuid>(u"id"),
        reader.required<QString>(u"titleEN"),
        reader.required<QString>(u"titleTR"),
        reader.required<QString>(u"shortTag"),
        reader.required<WakeSessionMode>(u"mode"),
    });
}

}  // namespace tavigo
