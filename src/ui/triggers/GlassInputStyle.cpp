#include "ui/triggers/GlassInputStyle.h"

#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"

namespace tavigo {
QString cssColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 2);
}

QString glassFieldStyleSheet() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return QStringLiteral(
               "QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; padding: 5px 9px;"
               " color: %3; font-size: 12px; selection-background-color: %4; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(cssColor(tokens.surface2), cssColor(tokens.borderSubtle), cssColor(tokens.textPrimary),
             cssColor(tokens.borderStrong));
}

QString glassPickerStyleSheet() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return QStringLiteral(
               "QComboBox { background: %1; border: 1px solid %2; border-radius: 8px; padding: 4px 9px;"
               " color: %3; font-size: 12px; }"
               "QComboBox::drop-down { border: none; width: 18px; }"
               "QComboBox QAbstractItemView { background: %5; color: %3; border: 1px solid %2;"
               " selection-background-color: %4; outline: none; }")
        .arg(cssColor(tokens.surface2), cssColor(tokens.borderSubtle), cssColor(tokens.textPrimary),
             cssColor(tokens.surface3), cssColor(quorGroundStops(QuorProductPalette::deepAmber)[1]));
}

QString glassScrollAreaStyleSheet() {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return QStringLiteral(
               "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
               "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 24px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
        .arg(cssColor(tokens.borderStrong));
}

QString glassSliderStyleSheet(const QColor& accent) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    return QStringLiteral(
               "QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
               "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
               "QSlider::handle:horizontal { width: 14px; height: 14px; margin: -5px 0; border-radius: 7px;"
               " background: %3; }")
        .arg(cssColor(tokens.surface3), cssColor(accent), cssColor(tokens.textPrimary));
}

}  // namespace tavigo
