#pragma once

#include <QString>
#include <QUrl>
#include <functional>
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

// Opens an address in the user's default browser.
void quorOpenInBrowser(const QUrl& url);

// Where an app's feedback entry points (the menu item, the header's button) take the user: one
// value handed to each of them, so they all open the same page the same way.
struct QuorFeedbackSetup {
    // The suite's feedback page; empty hides every feedback entry point.
    QString page{quorConfiguredFeedbackPage()};
    std::function<void(const QUrl&)> open{quorOpenInBrowser};
};

// The setup's page for `appName` at this build's version in `language`; absent when the entry
// points are hidden.
[[nodiscard]] std::optional<QUrl> quorFeedbackUrl(const QuorFeedbackSetup& setup, const QString& appName,
                                                  QuorLanguage language);

}  // namespace tavigo
