#include "ui/tray/MenuBarPopoverPlacement.h"

#include <algorithm>

namespace tavigo {

namespace {

int keptInside(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QPoint besideAnchor(QSize size, const QRect& anchor, const QRect& screenArea, int gap) {
    const int x = anchor.center().x() - size.width() / 2;
    if (anchor.center().y() > screenArea.center().y()) {
        return {x, anchor.top() - gap - size.height()};
    }
    return {x, anchor.bottom() + 1 + gap};
}

}  // namespace

QRect menuBarPopoverGeometry(QSize size, const std::optional<QRect>& iconArea, QPoint pointer,
                             const QRect& screenArea, int gap) {
    const QRect anchor = iconArea && iconArea->contains(pointer) ? *iconArea : QRect(pointer, QSize(1, 1));
    const QPoint wanted = besideAnchor(size, anchor, screenArea, gap);
    return {QPoint(keptInside(wanted.x(), size.width(), screenArea.left(), screenArea.width()),
                   keptInside(wanted.y(), size.height(), screenArea.top(), screenArea.height())),
            size};
}

}  // namespace tavigo
