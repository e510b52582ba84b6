#include "core/model/MountedVolumeInfo.h"

#include <QJsonObject>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

QJsonValue JsonCodec<MountedVolumeInfo>::write(const MountedVolumeInfo& volume) {
    return QJsonObject{
        {"name", volume.name},
        {"path", volume.path},
        {"isExternal", volume.isExternal},
        {"totalBytes", volume.totalBytes},
        {"availableBytes", volume.availableBytes},
    };
}

JsonResult<MountedVolumeInfo> JsonCodec<MountedVolumeInfo>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(MountedVolumeInfo{
        reader.required<QString>(u"name"),
        reader.required<QString>(u"path"),
        reader.required<bool>(u"isExternal"),
        reader.required<qint64>(u"totalBytes"),
        reader.required<qint64>(u"availableBytes"),
    });
}

}  // namespace tavigo
