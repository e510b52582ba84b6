#pragma once

#include "kit/design/QuorGlassCard.h"
#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// The quick controls guide: the global shortcuts and the tray icon's right click, for reading only.
class WakeQuickGuideCard : public QuorGlassCard {
    Q_OBJECT

  public:
    explicit WakeQuickGuideCard(QuorLanguage language, QWidget* parent = nullptr);

    // Lays the card out again in `language`.
    void retitle(QuorLanguage language);

  private:
    QWidget* content_{};
};

}  // namespace tavigo
