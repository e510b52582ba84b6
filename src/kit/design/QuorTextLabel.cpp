#include "kit/design/QuorTextLabel.h"

#include "kit/design/QuorLeadingLabel.h"

namespace tavigo {

QLabel* quorTextLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QuorLeadingLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->alignToLeadingEdge();
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    return label;
}

}  // namespace tavigo
