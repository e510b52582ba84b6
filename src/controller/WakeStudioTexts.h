#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/model/WakeEndReason.h"
#include "core/model/WakeSessionMode.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// How a session's mode is named in toasts, logs and inhibitor reasons: "1h 30m", "Until 07:05",
// "While Editor runs", "While sleep 600 runs"...
QString describeMode(const WakeSessionMode& mode, QuorLanguage language);

// The short label of a running session beside an icon (the tray, status bars): the countdown to
// `endsAt` at `now` ("45s", "12m", "1:02"), else by mode: the first 8 characters of the app or
// command, "File", the battery floor ("20%"), "∞"; nothing for the remaining modes.
std::optional<QString> compactSessionLabel(const WakeSessionMode& mode,
                                           const std::optional<QDateTime>& endsAt, const QDateTime& now,
                                           QuorLanguage language);

// Why a session ended, as the toast and the notification say it.
QString describeEndReason(WakeEndReason reason, QuorLanguage language);

}  // namespace tavigo
