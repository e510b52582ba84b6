#pragma once

#include "kit/design/QuorButton.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/system/QuorFeedbackPage.h"

namespace tavigo {

// The suite's feedback button for a window's header, beside the version badge: a glass button with
// a speech-bubble symbol that opens the feedback page in the interface language. It stays hidden
// when the setup has no page, like the menu's feedback item.
class QuorFeedbackButton : public QuorButton {
    Q_OBJECT

  public:
    QuorFeedbackButton(QString appName, QuorFeedbackSetup setup, QWidget* parent = nullptr);

    // The tooltip's language and the page's.
    void setLanguage(QuorLanguage language);

  private:
    void openPage() const;

    QString appName_;
    QuorFeedbackSetup setup_;
    QuorLanguage language_{QuorLanguage::en};
};

}  // namespace tavigo
