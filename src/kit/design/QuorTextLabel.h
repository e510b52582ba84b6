#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tavigo {

// A plain-text label in one font and colour, aligned to the top and the leading edge of its layout
// direction.
QLabel* quorTextLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

}  // namespace tavigo
