#pragma once

#include <QWidget>

namespace tavigo {

// A version text ("v1.0.0" or "v1.0.0 (100)") in semibold monospaced type on a glass capsule with a
// subtle border.
class QuorVersionCapsule : public QWidget {
    Q_OBJECT

  public:
    explicit QuorVersionCapsule(QString text, QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace tavigo
