#pragma once

#include <QMainWindow>

namespace tavigo {

// The studio's main window. It reports whether the user can see it: hidden, closed and minimized
// count as not visible; shown again, restored or activated as visible. Repeats are possible.
class WakeStudioWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit WakeStudioWindow(QWidget* parent = nullptr);

  signals:
    void visibilityChanged(bool visible);

  protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace tavigo
