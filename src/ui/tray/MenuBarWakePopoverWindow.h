#pragma once

#include <QWidget>
#include <functional>

namespace tavigo {

// The popover: a frameless popup window holding the content the factory builds (on first show, so
// a start in the tray costs nothing for it). Being a popup, it takes the pointer and keyboard while
// shown and closes on a press anywhere else. It reports every change of its visibility through
// `onVisibilityChanged`.
class MenuBarWakePopoverWindow : public QWidget {
    Q_OBJECT

  public:
    using ContentFactory = std::function<QWidget*(QWidget* parent)>;

    MenuBarWakePopoverWindow(ContentFactory contentFactory, std::function<void(bool)> onVisibilityChanged);

    // Builds the content if it is not there yet; the window then has the content's size.
    void ensureContent();
    // The content, once built.
    [[nodiscard]] QWidget* content() const { return content_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape closes the popover, as it closes a menu.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ContentFactory contentFactory_;
    std::function<void(bool)> onVisibilityChanged_;
    QWidget* content_{};
};

}  // namespace tavigo
