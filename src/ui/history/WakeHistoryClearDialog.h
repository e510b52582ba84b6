#pragma once

#include <QDialog>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

class QuorButton;

// Asks before the whole session history is deleted, which cannot be undone. Escape and "Cancel"
// reject; "Clear" accepts. The caller opens it window-modal with `open()` and acts on `accepted`.
class WakeHistoryClearDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int width = 380;

    WakeHistoryClearDialog(QuorLanguage language, QWidget* parent = nullptr);

    [[nodiscard]] QuorButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QuorButton* confirmButton() const { return confirm_; }

  private:
    QuorButton* cancel_;
    QuorButton* confirm_;
};

}  // namespace tavigo
