#include "ui/tray/MenuBarClickResponse.h"

namespace tavigo {

MenuBarClickResponse menuBarClickResponse(QSystemTrayIcon::ActivationReason reason,
                                          Qt::KeyboardModifiers modifiers, MenuBarRightClickAction setting) {
    const bool isRightClick = reason == QSystemTrayIcon::Context ||
                              (reason == QSystemTrayIcon::Trigger && modifiers.testFlag(Qt::ControlModifier));
    if (isRightClick) {
        if (setting == MenuBarRightClickAction::toggleAwake && !modifiers.testFlag(Qt::AltModifier)) {
            return MenuBarClickResponse::toggleAwake;
        }
        return MenuBarClickResponse::showContextMenu;
    }
    if (reason == QSystemTrayIcon::Trigger) {
        return MenuBarClickResponse::togglePopover;
    }
    return MenuBarClickResponse::nothing;
}

}  // namespace tavigo
