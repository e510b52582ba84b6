#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace tavigo {

// The tray icon: one of the kit's tray symbols in one colour, drawn at the sizes panels ask for
// (16 to 64 pixels), each from the kit's pixmap cache.
QIcon menuBarStatusIcon(const QString& symbol, const QColor& color);

}  // namespace tavigo
