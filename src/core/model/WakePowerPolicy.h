#pragma once

#include "core/json/JsonCodec.h"

namespace tavigo {

// Which kinds of sleep a session blocks.
struct WakePowerPolicy {
    bool keepDisplayAwake{};
    bool keepSystemAwake{};
    bool preventScreensaver{};
    bool keepDisksAwake{};
    bool allowClosedDisplayMode{};

    static const WakePowerPolicy fullAwake;
    static const WakePowerPolicy systemOnlyDisplayMaySleep;
    static const WakePowerPolicy presentationMode;

    bool operator==(const WakePowerPolicy&) const = default;
};

inline const WakePowerPolicy WakePowerPolicy::fullAwake{true, true, false, false, false};
inline const WakePowerPolicy WakePowerPolicy::systemOnlyDisplayMaySleep{false, true, false, false, false};
inline const WakePowerPolicy WakePowerPolicy::presentationMode{true, true, true, false, false};

template <>
struct JsonCodec<WakePowerPolicy> {
    static QJsonValue write(const WakePowerPolicy& policy);
    static JsonResult<WakePowerPolicy> read(const QJsonValue& json, const QString& path);
};

}  // namespace tavigo
