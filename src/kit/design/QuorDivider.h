#pragma once

#include <QWidget>

namespace tavigo {

// A one-point horizontal line in the subtle border colour, between the sections of a card or panel.
QWidget* quorDivider(QWidget* parent = nullptr);

}  // namespace tavigo
