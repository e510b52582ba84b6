#pragma once

#include <QStringList>

#include "core/json/JsonCodec.h"

namespace tavigo {

// Keep-alive reads sent to chosen external volumes during sessions.
struct DiskKeepAliveConfig {
    static constexpr double minimumIntervalSeconds = 10;
    static constexpr double maximumIntervalSeconds = 300;

    bool isEnabled{};
    double intervalSeconds{45};
    // Mount paths of the chosen volumes, in the user's order.
    QStringList selectedVolumePaths;

    // Builds a configuration with the interval clamped into 10...300 s. (A configuration read from
    // the state file keeps its stored interval.)
    static DiskKeepAliveConfig make(bool isEnabled, double intervalSeconds, QStringList selectedVolumePaths);

    bool operator==(const DiskKeepAliveConfig&) const = default;
};

template <>
struct JsonCodec<DiskKeepAliveConfig> {
    static QJsonValue write(const DiskKeepAliveConfig& config);
    static JsonResult<DiskKeepAliveConfig> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
