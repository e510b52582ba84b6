#include "ui/tray/MenuBarStatusIcon.h"

#include <array>

#include "kit/design/QuorTraySymbol.h"

namespace tavigo {

QIcon menuBarStatusIcon(const QString& symbol, const QColor& color) {
    // Panels draw tray icons at 16, 22 or 24 pixels, scaled panels and hosts that pick from a list at
    // the larger sizes; drawing each exactly keeps the thin lines sharp.
    static constexpr std::array sizes{16, 22, 24, 32, 48, 64};
    QIcon icon;
    for (const int size : sizes) {
        icon.addPixmap(quorTraySymbolPixmap(symbol, size, color, 1.0));
    }
    return icon;
}

}  // namespace tavigo
