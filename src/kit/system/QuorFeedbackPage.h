#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "kit/localization/QuorLanguage.h"
#include "kit/logging/QuorAppVersion.h"

namespace tavigo {

// The suite's feedback page for one app: `page` with the app's name, its version, the kind of
// feedback ("feature": ideas and requests) and the interface language's code as query items
// `app`, `version`, `kind` and `language`. Absent when `page` is empty or not an http(s) address.
[[nodiscard]] std::optional<QUrl> quorFeedbackPageUrl(const QString& page, const QString& appName,
                                                      const QuorAppVersion& version, QuorLanguage language);

// The feedback page this build was configured with (the TAVIGO_FEEDBACK_URL cache setting); empty
// when the build has none, and then every feedback entry point is hidden.
[[nodiscard]] QString quorConfiguredFeedbackPage();

// The configured page for `appName` at this build's version: what the app menu and the studio
// header's feedback button open.
[[nodiscard]] std::optional<QUrl> quorFeedbackUrl(const QString& appName, QuorLanguage language);

}  // namespace tavigo
