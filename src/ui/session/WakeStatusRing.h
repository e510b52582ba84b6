#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

namespace tavigo {

// The hero card's ring, 78 points square: a track, the theme's symbol in its centre and, while the
// machine is kept awake, an arc in the accent colour whose length follows the session (changes ease
// out over 0.4 s).
class WakeStatusRing : public QWidget {
    Q_OBJECT

  public:
    static constexpr int side = 78;
    static constexpr double lineWidth = 7;
    static constexpr int animationMilliseconds = 400;

    explicit WakeStatusRing(QWidget* parent = nullptr);

    void setSymbol(const QString& symbol, const QColor& color);
    // Absent removes the arc at once.
    void setArcLength(std::optional<double> length);
    // Where the arc is heading, and where its animation is now.
    [[nodiscard]] std::optional<double> arcLength() const { return target_; }
    [[nodiscard]] double drawnArcLength() const { return drawn_; }
    [[nodiscard]] const QString& symbol() const { return symbol_; }

    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintArc(QPainter& painter, const QRectF& circle) const;

    QString symbol_;
    QColor symbolColor_;
    std::optional<double> target_;
    double drawn_{};
    QVariantAnimation animation_;
};

}  // namespace tavigo
