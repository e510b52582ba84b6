#include "kit/system/QuorFeedbackPage.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace tavigo {

std::optional<QUrl> quorFeedbackPageUrl(const QString& page, const QString& appName,
                                        const QuorAppVersion& version, QuorLanguage language) {
    QUrl url(page.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return std::nullopt;
    }
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("app"), appName);
    query.addQueryItem(QStringLiteral("version"), version.shortVersion);
    query.addQueryItem(QStringLiteral("kind"), QStringLiteral("feature"));
    query.addQueryItem(QStringLiteral("language"), quorLanguageCode(language));
    url.setQuery(query);
    return url;
}

QString quorConfiguredFeedbackPage() {
    return QStringLiteral(TAVIGO_FEEDBACK_URL);
}

void quorOpenInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

std::optional<QUrl> quorFeedbackUrl(const QuorFeedbackSetup& setup, const QString& appName,
                                    QuorLanguage language) {
    return quorFeedbackPageUrl(setup.page, appName, QuorAppVersion::current(), language);
}

}  // namespace tavigo
