#include "ui/tray/MenuBarPopoverPlacement.h"

#include <algorithm>

namespace tavigo {

namespace {

int keptInside(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

bool isInLowerHalf(int y, const QRect& screenArea) {
    return y > screenArea.center().y();
}

QPoint besideIcon(QSize size, const QRect& icon, const QRect& screenArea, int gap) {
    const int x = icon.center().x() - size.width() / 2;
    if (isInLowerHalf(icon.center().y(), screenArea)) {
        return {x, icon.top() - gap - size.height()};
    }
    return {x, icon.bottom() + 1 + gap};
}

QPoint atPointer(QSize size, QPoint pointer, const QRect& screenArea) {
    if (isInLowerHalf(pointer.y(), screenArea)) {
        return {pointer.x(), pointer.y() - size.height()};
    }
    return pointer;
}

}  // namespace

QRect menuBarPopoverGeometry(QSize size, const std::optional<QRect>& iconArea, QPoint pointer,
                             const QRect& screenArea, int gap) {
    const QPoint wanted =
        iconArea ? besideIcon(size, *iconArea, screenArea, gap) : atPointer(size, pointer, screenArea);
    return {QPoint(keptInside(wanted.x(), size.width(), screenArea.left(), screenArea.width()),
                   keptInside(wanted.y(), size.height(), screenArea.top(), screenArea.height())),
            size};
}

}  // namespace tavigo
