#include "kit/design/QuorClearScrollArea.h"

#include <QScrollBar>

#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

// The style's own bar, drawn on a transparent palette or over the window's ground, shows as white
// outlines; a slim glass handle suits the glass cards.
void quorUseSlimScrollBar(QAbstractScrollArea& scroll) {
    scroll.verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page "
                       "{ height: 0; background: none; }")
            .arg(quorGlassTokens().surface3.name(QColor::HexArgb)));
}

QScrollArea* quorClearScrollArea(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette clear = scroll->palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    clear.setColor(QPalette::Base, Qt::transparent);
    scroll->setPalette(clear);
    scroll->viewport()->setAutoFillBackground(false);
    quorUseSlimScrollBar(*scroll);
    scroll->setWidget(content);
    return scroll;
}

}  // namespace tavigo
