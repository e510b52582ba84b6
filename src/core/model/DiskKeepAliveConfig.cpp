#include "core/model/DiskKeepAliveConfig.h"

#include <QJsonObject>
#include <algorithm>

#include "core/json/JsonObjectReader.h"

namespace tavigo {

DiskKeepAliveConfig DiskKeepAliveConfig::make(bool isEnabled, double intervalSeconds, QStringList selectedVolumePaths) {
    return DiskKeepAliveConfig{isEnabled, std::clamp(intervalSeconds, minimumIntervalSeconds, maximumIntervalSeconds),
                               std::move(selectedVolumePaths)};
}

QJsonValue JsonCodec<DiskKeepAliveConfig>::write(const DiskKeepAliveConfig& config) {
    return QJsonObject{
        {"isEnabled", config.isEnabled},
        {"intervalSeconds", config.intervalSeconds},
        {"selectedVolumePaths", toJson(config.selectedVolumePaths)},
    };
}

JsonResult<DiskKeepAliveConfig> JsonCodec<DiskKeepAliveConfig>::read(const QJsonValue& json, const QString& path) {
    JsonObjectReader reader(json, path);
    return reader.finish(DiskKeepAliveConfig{
        reader.required<bool>(u"isEnabled"),
        reader.required<double>(u"intervalSeconds"),
        reader.required<QStringList>(u"selectedVolumePaths"),
    });
}

}  // namespace tavigo
