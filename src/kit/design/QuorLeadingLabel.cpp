#include "kit/design/QuorLeadingLabel.h"

#include <QEvent>

namespace tavigo {

QuorLeadingLabel::QuorLeadingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    alignToLeadingEdge();
}

void QuorLeadingLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        alignToLeadingEdge();
    }
    QLabel::changeEvent(event);
}

void QuorLeadingLabel::alignToLeadingEdge() {
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify)) {
        return;
    }
    const Qt::Alignment edge = isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(Qt::AlignAbsolute | edge | (alignment() & Qt::AlignVertical_Mask));
}

}  // namespace tavigo
