#include "kit/design/QuorSymbolPixmapCache.h"

#include <QPixmapCache>
#include <cmath>

namespace tavigo {

QPixmap quorCachedSymbolPixmap(const QString& family, const QString& symbol, int logicalSize,
                               const QColor& color, qreal devicePixelRatio,
                               const std::function<bool(QPainter&, const QRectF&)>& draw) {
    if (logicalSize <= 0 || devicePixelRatio <= 0) {
        return {};
    }
    const QString key = QStringLiteral("%1:%2:%3:%4:%5")
                            .arg(family, symbol)
                            .arg(logicalSize)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    const int side = static_cast<int>(std::ceil(logicalSize * devicePixelRatio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const bool isDrawn = draw(painter, QRectF(0, 0, side, side));
    painter.end();
    if (!isDrawn) {
        return {};
    }
    pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace tavigo
