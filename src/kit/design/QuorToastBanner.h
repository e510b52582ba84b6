#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

#include "kit/design/QuorSymbolView.h"

namespace tavigo {

// The symbol and its colour that mark a toast as an error or a confirmation.
struct QuorToastLook {
    QString symbol;
    QColor symbolColor;

    bool operator==(const QuorToastLook&) const = default;
};

QuorToastLook quorToastLook(bool isError);

// The toast: a dark capsule with the look's symbol and the message in medium white type, over a
// soft shadow.
class QuorToastBanner : public QWidget {
    Q_OBJECT

  public:
    explicit QuorToastBanner(QWidget* parent = nullptr);

    void setMessage(const QString& message, bool isError);
    [[nodiscard]] QString message() const { return messageLabel_->text(); }
    [[nodiscard]] bool isError() const { return isError_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QuorSymbolView* symbolView_;
    QLabel* messageLabel_;
    bool isError_{};
};

}  // namespace tavigo
