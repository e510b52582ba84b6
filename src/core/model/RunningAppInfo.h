#pragma once

#include <QString>

#include "core/json/JsonCodec.h"

namespace tavigo {

// A regular application that is running; its identity is the bundle identifier.
struct RunningAppInfo {
    QString bundleIdentifier;
    QString name;
    qint32 pid{};
    bool isFrontmost{};

    [[nodiscard]] const QString& id() const { return bundleIdentifier; }

    bool operator==(const RunningAppInfo&) const = default;
};

template <>
struct JsonCodec<RunningAppInfo> {
    static QJsonValue write(const RunningAppInfo& app);
    static JsonResult<RunningAppInfo> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
