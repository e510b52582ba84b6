#pragma once

#include <QString>

#include "core/model/WakeEndReason.h"
#include "core/model/WakeSessionMode.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// How a session's mode is named in toasts, logs and inhibitor reasons: "1h 30m", "Until 07:05",
// "While Editor runs", "While sleep 600 runs"...
QString describeMode(const WakeSessionMode& mode, QuorLanguage language);

// Why a session ended, as the toast and the notification say it.
QString describeEndReason(WakeEndReason reason, QuorLanguage language);

}  // namespace tavigo
