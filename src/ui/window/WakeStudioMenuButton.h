#pragma once

#include "kit/design/QuorButton.h"
#include "kit/localization/QuorLanguage.h"

class QMenu;
class QMenuBar;

namespace tavigo {

// The header's menu button, for desktops that show no global menu: it opens the menu bar's menus
// (application, Edit, the app's own, Window) as submenus under itself. Their shortcuts work while
// the window is active, though the menu bar itself is never shown.
class WakeStudioMenuButton final : public QuorButton {
    Q_OBJECT

  public:
    WakeStudioMenuButton(QMenuBar& menuBar, QWidget* parent = nullptr);

    void setLanguage(QuorLanguage language);
    [[nodiscard]] QMenu* menu() const { return menu_; }
    // Opens the menu under the button, at its trailing edge.
    void popUp();

  private:
    QMenu* menu_;
};

}  // namespace tavigo
