#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace tavigo {

// The tray icon's symbols, drawn by the app itself rather than taken from the icon set: they must
// read at 16 to 22 pixels on any panel. Each theme has a filled symbol for "awake" and an outlined
// one for "idle": "cup.and.saucer.fill" / "cup.and.saucer", "bolt.circle.fill" / "bolt.circle",
// "eye.fill" / "eye.slash", "sun.max.fill" / "moon.zzz", "flame.fill" / "flame".

// Paints the symbol into `area` (a square) in `color`; false, painting nothing, for another name.
bool quorPaintTraySymbol(QPainter& painter, const QRectF& area, const QString& symbol, const QColor& color);

// The symbol `logicalSize` points square at `devicePixelRatio`, cached per symbol, size, colour and
// ratio; a null pixmap for another name.
QPixmap quorTraySymbolPixmap(const QString& symbol, int logicalSize, const QColor& color,
                             qreal devicePixelRatio);

}  // namespace tavigo
