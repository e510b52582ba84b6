#pragma once

#include <QWidget>

namespace tavigo {

// Makes `window` a frameless window that draws its own title bar (a `QuorUnifiedHeaderBar` at its
// top) and can be resized from its edges. Configuring a window again changes nothing.
void quorConfigureUnifiedTitlebar(QWidget& window);

}  // namespace tavigo
