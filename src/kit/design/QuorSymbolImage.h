#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace tavigo {

// The symbol icons the screens name ("cup.and.saucer.fill", "bolt.fill"), compiled in from the
// icon set as monochrome SVGs on a 24-unit grid and drawn in any colour.

// The resource path of a symbol's SVG, whether or not it exists.
QString quorSymbolResourcePath(const QString& symbol);

// Whether the symbol has an icon.
bool quorHasSymbol(const QString& symbol);

// The symbol drawn `logicalSize` logical pixels square in `color` for a screen of `devicePixelRatio`,
// cached per symbol, size, colour and ratio; a null pixmap for an unknown symbol.
QPixmap quorSymbolPixmap(const QString& symbol, int logicalSize, const QColor& color, qreal devicePixelRatio);

}  // namespace tavigo
