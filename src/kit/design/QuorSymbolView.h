#pragma once

#include <QColor>
#include <QWidget>

namespace tavigo {

// One symbol icon in one colour, `size` points square; drawn from the icon cache at the screen's
// pixel ratio on every paint, so it stays sharp when the window moves between screens.
class QuorSymbolView : public QWidget {
    Q_OBJECT

  public:
    QuorSymbolView(const QString& symbol, const QColor& color, int size, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol, const QColor& color);
    [[nodiscard]] const QString& symbol() const { return symbol_; }
    [[nodiscard]] const QColor& color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString symbol_;
    QColor color_;
    int size_;
};

}  // namespace tavigo
