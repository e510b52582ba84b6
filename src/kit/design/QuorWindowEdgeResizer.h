#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <QWindow>

namespace tavigo {

// The window edges within `border` points of `position` in a window of `size`: one edge along a
// side, two near a corner, none inside (or outside the window).
Qt::Edges quorResizeEdgesAt(QPointF position, QSizeF size, double border);

// The cursor shape for resizing at those edges (the arrow for none).
Qt::CursorShape quorResizeCursor(Qt::Edges edges);

// Lets a frameless window be resized from its edges: the pointer shows the resize cursor near an
// edge and a press there hands the resize to the window manager. Watches the window's events before
// its widgets see them, and follows the window when it is re-created.
class QuorWindowEdgeResizer : public QObject {
    Q_OBJECT

  public:
    static constexpr double border = 6;

    explicit QuorWindowEdgeResizer(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchHandle();
    bool handleMouse(QEvent* event);

    QWidget& window_;
    QPointer<QWindow> handle_;
    bool isShowingResizeCursor_{};
};

}  // namespace tavigo
