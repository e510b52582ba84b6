#pragma once

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <initializer_list>

namespace tavigo {

// The rows and columns the triggers screen and its editor are built of: no margins, the given
// spacing, and in rows every widget centred on the row's middle line.

QVBoxLayout* bareColumn(QWidget* owner, int spacing);
QHBoxLayout* bareRow(QWidget* owner, int spacing);

// A row of `widgets` followed by a stretch; widgets added later with `addToRow` sit after it.
QWidget* stretchedRow(std::initializer_list<QWidget*> widgets, int spacing);
void addToRow(QWidget* row, QWidget* widget);

}  // namespace tavigo
