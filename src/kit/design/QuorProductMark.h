#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "kit/design/QuorProductPalette.h"

namespace tavigo {

// The product's mark: an open eye in white on a rounded tile shaded in the palette's accent.
void quorPaintProductMark(QPainter& painter, const QRectF& area, QuorProductPalette palette);

// The mark `size` points square, as shown in a header; drawn once per size and pixel ratio.
class QuorProductMark : public QWidget {
    Q_OBJECT

  public:
    QuorProductMark(QuorProductPalette palette, int size, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QuorProductPalette palette_;
    QPixmap picture_;
};

}  // namespace tavigo
