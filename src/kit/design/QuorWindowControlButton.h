#pragma once

#include <QAbstractButton>
#include <QColor>

#include "kit/design/QuorWindowButtonLayout.h"

namespace tavigo {

// How a window button is drawn: a round light in its own colour (grey while the window is inactive)
// with its glyph shown while the pointer is over the group.
struct QuorWindowControlLook {
    QColor fill;
    QColor rim;
    QColor glyph;

    bool operator==(const QuorWindowControlLook&) const = default;
};

QuorWindowControlLook quorWindowControlLook(QuorWindowButton button, bool isWindowActive, bool isPressed);

// One of the close, minimize and zoom buttons of a frameless window's header.
class QuorWindowControlButton : public QAbstractButton {
    Q_OBJECT

  public:
    QuorWindowControlButton(QuorWindowButton button, QWidget* parent = nullptr);

    [[nodiscard]] QuorWindowButton button() const { return button_; }
    void setGlyphShown(bool isShown);
    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QuorWindowButton button_;
    bool isGlyphShown_{};
};

}  // namespace tavigo
