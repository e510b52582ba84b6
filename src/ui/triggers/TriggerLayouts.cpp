#include "ui/triggers/TriggerLayouts.h"

#include <QWidget>

#include "ui/triggers/GlassInputStyle.h"

namespace tavigo {

QVBoxLayout* bareColumn(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* bareRow(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QWidget* stretchedRow(std::initializer_list<QWidget*> widgets, int spacing) {
    auto* row = new QWidget;
    QHBoxLayout* layout = bareRow(row, spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget, 0, Qt::AlignVCenter);
    }
    layout->addStretch();
    return row;
}

void addToRow(QWidget* row, QWidget* widget) {
    static_cast<QHBoxLayout*>(row->layout())->addWidget(widget, 0, Qt::AlignVCenter);
}

QVBoxLayout* addNamedColumn(QBoxLayout* into, const QString& objectName, int spacing) {
    auto* holder = new QWidget;
    holder->setObjectName(objectName);
    into->addWidget(holder);
    return bareColumn(holder, spacing);
}

QScrollArea* verticalScrollArea(QWidget* page) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(glassScrollAreaStyleSheet());
    scroll->setWidget(page);
    return scroll;
}

}  // namespace tavigo
