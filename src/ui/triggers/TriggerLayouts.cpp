#include "ui/triggers/TriggerLayouts.h"

#include <QWidget>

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

}  // namespace tavigo
