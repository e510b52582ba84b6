#include "ui/tray/MenuBarWakePopoverWindow.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace tavigo {

MenuBarWakePopoverWindow::MenuBarWakePopoverWindow(ContentFactory contentFactory,
                                                   std::function<void(bool)> onVisibilityChanged)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint),
      contentFactory_(std::move(contentFactory)),
      onVisibilityChanged_(std::move(onVisibilityChanged)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window follows the content's size, also when the content grows or shrinks while shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MenuBarWakePopoverWindow::ensureContent() {
    if (content_) {
        return;
    }
    content_ = contentFactory_(this);
    layout()->addWidget(content_);
    layout()->activate();
}

void MenuBarWakePopoverWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    onVisibilityChanged_(true);
}

void MenuBarWakePopoverWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    onVisibilityChanged_(false);
}

void MenuBarWakePopoverWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tavigo
