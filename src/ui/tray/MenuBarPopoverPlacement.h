#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace tavigo {

// Where the popover window goes, in global coordinates. Beside the tray icon when its area is known:
// centred under it, or above it when the icon sits in the lower half of the screen (a bottom panel),
// `gap` points away. Otherwise at the pointer: its top-left corner there, or its bottom-left corner in
// the lower half. Either way the window is then moved inside `screenArea` (it keeps its size; one
// larger than the area is aligned with the area's top-left corner).
QRect menuBarPopoverGeometry(QSize size, const std::optional<QRect>& iconArea, QPoint pointer,
                             const QRect& screenArea, int gap = 4);

}  // namespace tavigo
