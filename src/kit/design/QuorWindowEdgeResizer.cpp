#include "kit/design/QuorWindowEdgeResizer.h"

#include <QMouseEvent>
#include <QWidget>

namespace tavigo {

Qt::Edges quorResizeEdgesAt(QPointF position, QSizeF size, double border) {
    if (position.x() < 0 || position.y() < 0 || position.x() > size.width() || position.y() > size.height()) {
        return {};
    }
    Qt::Edges edges;
    if (position.x() < border) {
        edges |= Qt::LeftEdge;
    } else if (position.x() >= size.width() - border) {
        edges |= Qt::RightEdge;
    }
    if (position.y() < border) {
        edges |= Qt::TopEdge;
    } else if (position.y() >= size.height() - border) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

Qt::CursorShape quorResizeCursor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling =
            edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) {
        return Qt::SizeHorCursor;
    }
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

QuorWindowEdgeResizer::QuorWindowEdgeResizer(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    watchHandle();
}

void QuorWindowEdgeResizer::watchHandle() {
    QWindow* handle = window_.windowHandle();
    if (handle == handle_) {
        return;
    }
    if (handle_) {
        handle_->removeEventFilter(this);
    }
    handle_ = handle;
    if (handle_) {
        handle_->installEventFilter(this);
    }
}

bool QuorWindowEdgeResizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
            watchHandle();
        }
        return false;
    }
    return watched == handle_ && handleMouse(event);
}

bool QuorWindowEdgeResizer::handleMouse(QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool canResize = !window_.isMaximized() && !window_.isFullScreen();
    const Qt::Edges edges =
        canResize ? quorResizeEdgesAt(mouse->position(), QSizeF(window_.size()), border) : Qt::Edges();
    if (event->type() == QEvent::MouseButtonPress) {
        return mouse->button() == Qt::LeftButton && edges && handle_->startSystemResize(edges);
    }
    if (mouse->buttons() != Qt::NoButton) {
        return false;
    }
    if (edges) {
        window_.setCursor(quorResizeCursor(edges));
        isShowingResizeCursor_ = true;
    } else if (isShowingResizeCursor_) {
        window_.unsetCursor();
        isShowingResizeCursor_ = false;
    }
    return false;
}

}  // namespace tavigo
