#include "kit/design/QuorClearScrollArea.h"

#include <QScrollBar>

#include "kit/design/QuorGlassTokens.h"

namespace tavigo {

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
    // A slim glass bar: the style's own bar, drawn on a transparent palette, shows as white outlines.
    scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page "
                       "{ height: 0; background: none; }")
            .arg(quorGlassTokens().surface3.name(QColor::HexArgb)));
    scroll->setWidget(content);
    return scroll;
}

}  // namespace tavigo
