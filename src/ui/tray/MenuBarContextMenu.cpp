#include "ui/tray/MenuBarContextMenu.h"

#include "controller/WakeStudioViewModel.h"
#include "ui/tray/MenuBarContextMenuUIState.h"

namespace tavigo {

namespace {

constexpr double quarterHourSeconds = 15 * 60;
constexpr double hourSeconds = 60 * 60;

void addPresetMenu(QMenu& menu, WakeStudioViewModel& vm, const MenuBarContextMenuUIState& state) {
    QMenu* presets = menu.addMenu(state.quickDuration);
    // The titles and the presets come from the same list, read when the menu is built.
    const std::vector<QuickDurationPreset>& list = vm.quickPresets();
    for (size_t index = 0; index < list.size(); ++index) {
        presets->addAction(state.presets[qsizetype(index)],
                           [&vm, preset = list[index]] { vm.startPreset(preset); });
    }
}

}  // namespace

std::unique_ptr<QMenu> buildMenuBarContextMenu(WakeStudioViewModel& vm, const MenuBarWakeActions& actions) {
    const MenuBarContextMenuUIState state = makeMenuBarContextMenuUIState(vm);
    auto menu = std::make_unique<QMenu>();
    menu->addAction(state.toggleAwake, [&vm] { vm.toggleQuickAwake(); });
    addPresetMenu(*menu, vm, state);
    if (state.extendQuarterHour) {
        menu->addAction(*state.extendQuarterHour, [&vm] { vm.extendActiveSession(quarterHourSeconds); });
    }
    if (state.extendHour) {
        menu->addAction(*state.extendHour, [&vm] { vm.extendActiveSession(hourSeconds); });
    }
    menu->addSeparator();
    menu->addAction(state.sleepDisplay, [&vm] { vm.sleepDisplayKeepSystemAwake(); });
    menu->addAction(state.taskbarEntry, [&vm] { vm.setHideDockIcon(!vm.settings().hideDockIcon); });
    menu->addSeparator();
    menu->addAction(state.openStudio, [open = actions.openStudio] { open(); });
    menu->addAction(state.quit, [quit = actions.quit] { quit(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return menu;
}

}  // namespace tavigo
