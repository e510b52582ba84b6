#include "ui/window/WakeStudioWindow.h"

#include <QWindowStateChangeEvent>

namespace tavigo {

WakeStudioWindow::WakeStudioWindow(QWidget* parent) : QMainWindow(parent) {}

void WakeStudioWindow::hideEvent(QHideEvent* event) {
    emit visibilityChanged(false);
    QMainWindow::hideEvent(event);
}

void WakeStudioWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool wasMinimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
        if (isMinimized() != wasMinimized) {
            emit visibilityChanged(!isMinimized());
        }
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        emit visibilityChanged(true);
    }
    QMainWindow::changeEvent(event);
}

}  // namespace tavigo
