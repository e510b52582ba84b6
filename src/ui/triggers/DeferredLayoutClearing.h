#pragma once

#include <QLayout>

namespace tavigo {

// Empties a layout. Its widgets leave the widget tree at once and are deleted when control returns
// to the event loop, so a button may clear the very list it sits in from its own click.
void clearLayoutDeferred(QLayout* layout);

}  // namespace tavigo
