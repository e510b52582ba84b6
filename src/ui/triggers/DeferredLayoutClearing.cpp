#include "ui/triggers/DeferredLayoutClearing.h"

#include <QWidget>

namespace tavigo {

void clearLayoutDeferred(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace tavigo
