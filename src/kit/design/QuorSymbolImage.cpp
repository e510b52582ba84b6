#include "kit/design/QuorSymbolImage.h"

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "kit/design/QuorSymbolPixmapCache.h"

namespace tavigo {

QString quorSymbolResourcePath(const QString& symbol) {
    return QStringLiteral(":/quor/symbols/%1.svg").arg(symbol);
}

bool quorHasSymbol(const QString& symbol) {
    // Names are dotted lower-case words, so no name can reach outside the symbols' folder.
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
    return shape.match(symbol).hasMatch() && QFile::exists(quorSymbolResourcePath(symbol));
}

QPixmap quorSymbolPixmap(const QString& symbol, int logicalSize, const QColor& color,
                         qreal devicePixelRatio) {
    if (!quorHasSymbol(symbol)) {
        return {};
    }
    // The icons are drawn in one colour (`currentColor`), so the rendered shape's coverage is kept
    // and every pixel painted in the wanted colour.
    return quorCachedSymbolPixmap(QStringLiteral("quor.symbol"), symbol, logicalSize, color, devicePixelRatio,
                                  [&](QPainter& painter, const QRectF& area) {
                                      QSvgRenderer renderer(quorSymbolResourcePath(symbol));
                                      if (!renderer.isValid()) {
                                          return false;
                                      }
                                      painter.setRenderHint(QPainter::Antialiasing);
                                      renderer.render(&painter, area);
                                      painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                                      painter.fillRect(area, color);
                                      return true;
                                  });
}

}  // namespace tavigo
