#pragma once

#include <QSystemTrayIcon>

#include "core/model/MenuBarRightClickAction.h"

namespace tavigo {

// What a click on the tray icon does.
enum class MenuBarClickResponse { nothing, togglePopover, toggleAwake, showContextMenu };

// A left click toggles the popover; a right click (or Ctrl + left click, which counts as one) toggles
// keep-awake or opens the context menu as the setting says; Alt + right click always opens the menu.
// Middle and double clicks do nothing (the first click of a double click has already answered).
MenuBarClickResponse menuBarClickResponse(QSystemTrayIcon::ActivationReason reason,
                                          Qt::KeyboardModifiers modifiers, MenuBarRightClickAction setting);

}  // namespace tavigo
