#pragma once

#include <QString>

#include "core/json/JsonCodec.h"

namespace tavigo {

// A mounted external, removable or network volume; its identity is the mount path.
struct MountedVolumeInfo {
    QString name;
    QString path;
    bool isExternal{};
    qint64 totalBytes{};
    qint64 availableBytes{};

    [[nodiscard]] const QString& id() const { return path; }

    bool operator==(const MountedVolumeInfo&) const = default;
};

template <>
struct JsonCodec<MountedVolumeInfo> {
    static QJsonValue write(const MountedVolumeInfo& volume);
    static JsonResult<MountedVolumeInfo> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
