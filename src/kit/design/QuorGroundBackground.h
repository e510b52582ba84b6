#pragma once

#include <QLinearGradient>
#include <QPixmap>
#include <QRadialGradient>
#include <QWidget>

#include "kit/design/QuorProductPalette.h"

namespace tavigo {

// The palette's three ground stops from the top-leading to the bottom-trailing corner of `area`.
QLinearGradient quorGroundGradient(QuorProductPalette palette, const QRectF& area,
                                   Qt::LayoutDirection direction);

// The soft light over the ground: white at opacity 0.09 within 20 points of the top-leading corner,
// fading to clear at 520 points.
QRadialGradient quorGroundGlow(const QRectF& area, Qt::LayoutDirection direction);

// The window's background: the ground gradient and its glow, filling the widget. The picture is
// drawn once per size, palette, direction and pixel ratio.
class QuorGroundBackground : public QWidget {
    Q_OBJECT

  public:
    explicit QuorGroundBackground(QuorProductPalette palette, QWidget* parent = nullptr);

    void setProductPalette(QuorProductPalette palette);
    [[nodiscard]] QuorProductPalette productPalette() const { return palette_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QuorProductPalette palette_;
    QPixmap picture_;
    QuorProductPalette picturePalette_{};
    Qt::LayoutDirection pictureDirection_{};
};

}  // namespace tavigo
