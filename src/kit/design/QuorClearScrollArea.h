#pragma once

#include <QScrollArea>

namespace tavigo {

// A frameless vertical scroll area around `content` through which the window's ground shows; the
// content takes the area's width, and a slim glass bar scrolls it.
QScrollArea* quorClearScrollArea(QWidget* content, QWidget* parent = nullptr);

}  // namespace tavigo
