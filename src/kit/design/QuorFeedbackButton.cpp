#include "kit/design/QuorFeedbackButton.h"

#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {

QuorFeedbackButton::QuorFeedbackButton(QString appName, QuorFeedbackSetup setup, QWidget* parent)
    : QuorButton(QuorButtonKind::glass, {}, parent), appName_(std::move(appName)), setup_(std::move(setup)) {
    setSymbol(QStringLiteral("bubble.left.and.bubble.right"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Whether there is a page does not depend on the language.
    if (!quorFeedbackUrl(setup_, appName_, language_)) {
        hide();
    }
    setLanguage(language_);
    connect(this, &QAbstractButton::clicked, this, &QuorFeedbackButton::openPage);
}

void QuorFeedbackButton::setLanguage(QuorLanguage language) {
    language_ = language;
    const QString title = quorText(QStringLiteral("Send Feedback & Ideas…"),
                                   QStringLiteral("Geri Bildirim & Fikir Gönder…"), language_);
    setToolTip(title);
    setAccessibleName(title);
}

void QuorFeedbackButton::openPage() const {
    if (const std::optional<QUrl> url = quorFeedbackUrl(setup_, appName_, language_)) {
        setup_.open(*url);
    }
}

}  // namespace tavigo
