#pragma once

#include <QScrollArea>

namespace tavigo {

// Gives the area's vertical scroll bar a slim glass handle on a clear track.
void quorUseSlimScrollBar(QAbstractScrollArea& scroll);

// A frameless vertical scroll area around `content` through which the window's ground shows; the
// content takes the area's width, and a slim glass bar scrolls it.
QScrollArea* quorClearScrollArea(QWidget* content, QWidget* parent = nullptr);

}  // namespace tavigo
