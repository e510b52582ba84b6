#include "kit/design/QuorSymbolImage.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>

namespace tavigo {

namespace {

QString cacheKey(const QString& symbol, int logicalSize, const QColor& color, qreal devicePixelRatio) {
    return QStringLiteral("quor.symbol:%1:%2:%3:%4")
        .arg(symbol)
        .arg(logicalSize)
        .arg(color.rgba(), 8, 16, QLatin1Char('0'))
        .arg(devicePixelRatio);
}

// The icons are drawn in one colour (`currentColor`), so the rendered shape's coverage is kept and
// every pixel painted in the wanted colour.
QPixmap render(const QString& symbol, int logicalSize, const QColor& color, qreal devicePixelRatio) {
    QSvgRenderer renderer(quorSymbolResourcePath(symbol));
    if (!renderer.isValid()) {
        return {};
    }
    const int side = static_cast<int>(std::ceil(logicalSize * devicePixelRatio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace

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
    if (logicalSize <= 0 || !quorHasSymbol(symbol)) {
        return {};
    }
    const QString key = cacheKey(symbol, logicalSize, color, devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(symbol, logicalSize, color, devicePixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace tavigo
