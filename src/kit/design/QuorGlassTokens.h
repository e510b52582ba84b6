#pragma once

#include <QColor>

namespace tavigo {

// The fixed colours of the glass look: white-alpha surfaces, borders and texts, and the status and
// accent colours shared by every product.
struct QuorGlassTokens {
    QColor surface1;
    QColor surface2;
    QColor surface3;
    QColor borderSubtle;
    QColor borderStrong;
    QColor textPrimary;
    QColor textSecondary;
    QColor textMuted;
    QColor success;
    QColor warning;
    QColor danger;
    QColor accentViolet;
    QColor accentCyan;
};

// The tokens, built once.
const QuorGlassTokens& quorGlassTokens();

}  // namespace tavigo
