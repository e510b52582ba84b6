#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace tavigo {

// Where the popover window goes, in global coordinates: centred on its anchor and `gap` points below
// it, or above it when the anchor lies in the lower half of `screenArea` (a bottom panel), then moved
// inside `screenArea` (keeping its size; a window larger than the area is aligned with the area's
// top-left corner). The anchor is the tray icon's area when it is known and holds the pointer, else
// the pointer itself. Qt's idea of an XEmbed icon's place goes stale when the tray moves the frame it
// put the icon in rather than the icon, and a StatusNotifierItem has no place at all, so an area
// counts only under the pointer that clicked it.
QRect menuBarPopoverGeometry(QSize size, const std::optional<QRect>& iconArea, QPoint pointer,
                             const QRect& screenArea, int gap = 4);

}  // namespace tavigo
