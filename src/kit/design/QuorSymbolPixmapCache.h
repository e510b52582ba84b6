#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <functional>

namespace tavigo {

// Draws a square symbol `logicalSize` points wide at `devicePixelRatio` through `draw` (given a
// painter on a clear image and the image's full rectangle; it returns false for an unknown symbol),
// keeping the result in Qt's pixmap cache under `family`, the symbol, the size, the colour and the
// ratio. A null pixmap when the size is not positive or `draw` fails.
QPixmap quorCachedSymbolPixmap(const QString& family, const QString& symbol, int logicalSize,
                               const QColor& color, qreal devicePixelRatio,
                               const std::function<bool(QPainter&, const QRectF&)>& draw);

}  // namespace tavigo
