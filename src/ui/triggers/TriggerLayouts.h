#pragma once

#include <QHBoxLayout>
#include <QScrollArea>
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

// Adds a widget named `objectName` to `into` and returns the column it holds.
QVBoxLayout* addNamedColumn(QBoxLayout* into, const QString& objectName, int spacing);

// `page` scrolling vertically at the width of the area, on a clear background under glass scroll
// bars.
QScrollArea* verticalScrollArea(QWidget* page);

}  // namespace tavigo
