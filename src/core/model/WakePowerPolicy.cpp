#include "core/model/WakePowerPolicy.h"

#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

QJsonValue JsonCodec<WakePowerPolicy>::write(const WakePowerPolicy& policy) {
    return QJsonObject{
        {"keepDisplayAwake", policy.keepDisplayAwake},
        {"keepSystemAwake", policy.keepSystemAwake},
        {"preventScreensaver", policy.preventScreensaver},
        {"keepDisksAwake", policy.keepDisksAwake},
        {"allowClosedDisplayMode", policy.allowClosedDisplayMode},
    };
}

JsonResult<WakePowerPolicy> JsonCodec<WakePowerPolicy>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(WakePowerPolicy{
        reader.required<bool>(u"keepDisplayAwake"),
        reader.required<bool>(u"keepSystemAwake"),
        reader.required<bool>(u"preventScreensaver"),
        reader.required<bool>(u"keepDisksAwake"),
        reader.required<bool>(u"allowClosedDisplayMode"),
    });
}

}  // namespace tavigo
