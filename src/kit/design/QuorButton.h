#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

#include "kit/design/QuorButtonLook.h"

namespace tavigo {

// A push button in one of the two glass styles, with an optional symbol before its text.
class QuorButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit QuorButton(QuorButtonKind kind, const QString& text = {}, QWidget* parent = nullptr);

    [[nodiscard]] QuorButtonKind kind() const { return kind_; }
    // The symbol drawn before the text; empty for none.
    void setSymbol(const QString& symbol);
    [[nodiscard]] const QString& symbol() const { return symbol_; }
    // Glass buttons only: the selected look.
    void setActive(bool isActive);
    [[nodiscard]] bool isActive() const { return isActive_; }
    // The look of the current state.
    [[nodiscard]] QuorButtonLook look() const;

    [[nodiscard]] QSize sizeHint() const override;
    // The size hint the button would have with `text` instead of its own (empty: the symbol alone).
    [[nodiscard]] QSize sizeHintWith(const QString& text) const;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void animatePress(double target);
    [[nodiscard]] int symbolSize() const;

    QuorButtonKind kind_;
    QString symbol_;
    bool isActive_{};
    double pressProgress_{};
    QVariantAnimation pressAnimation_;
};

}  // namespace tavigo
