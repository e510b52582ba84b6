#include "kit/design/QuorSymbolView.h"

#include <QPainter>

#include "kit/design/QuorSymbolImage.h"

namespace tavigo {

QuorSymbolView::QuorSymbolView(const QString& symbol, const QColor& color, int size, QWidget* parent)
    : QWidget(parent), symbol_(symbol), color_(color), size_(size) {
    setFixedSize(size, size);
}

void QuorSymbolView::setSymbol(const QString& symbol, const QColor& color) {
    symbol_ = symbol;
    color_ = color;
    update();
}

void QuorSymbolView::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, quorSymbolPixmap(symbol_, size_, color_, devicePixelRatioF()));
}

}  // namespace tavigo
