#pragma once

#include <QMenu>
#include <memory>

#include "ui/tray/MenuBarWakeActions.h"

namespace tavigo {

class WakeStudioViewModel;

// The tray's context menu for the controller's present state (see MenuBarContextMenuUIState), built
// anew for every click that opens it. Each item calls one controller operation or app action.
std::unique_ptr<QMenu> buildMenuBarContextMenu(WakeStudioViewModel& viewModel,
                                               const MenuBarWakeActions& actions);

}  // namespace tavigo
