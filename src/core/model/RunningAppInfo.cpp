#include "core/model/RunningAppInfo.h"

#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

QJsonValue JsonCodec<RunningAppInfo>::write(const RunningAppInfo& app) {
    return QJsonObject{
        {"bundleIdentifier", app.bundleIdentifier},
        {"name", app.name},
        {"pid", app.pid},
        {"isFrontmost", app.isFrontmost},
    };
}

JsonResult<RunningAppInfo> JsonCodec<RunningAppInfo>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(RunningAppInfo{
        reader.required<QString>(u"bundleIdentifier"),
        reader.required<QString>(u"name"),
        reader.required<int>(u"pid"),
        reader.required<bool>(u"isFrontmost"),
    });
}

}  // namespace tavigo
