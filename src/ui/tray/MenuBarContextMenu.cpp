#include "ui/tray/MenuBarContextMenu.h"

#include "controller/WakeStudioViewModel.h"
#include "ui/tray/MenuBarContextMenuUIState.h"

namespace tavigo {

namespace {

constexpr double quarterHourSeconds = 15 * 60;
constexpr double hourSeconds = 60 * 60;

void addPresetMenu(QMenu& menu, WakeStudioViewModel& vm, const MenuBarContextMenuUIState& state) {
    QMenu* presets = menu.addMenu(state.quickDuration);
    for (qsizetype index = 0; index < state.presets.size(); ++index) {
        // The list may change while the menu is open, so the index is checked when it is chosen.
        presets->addAction(state.presets[index], [&vm, index] {
            const auto& list = vm.quickPresets();
            if (index < qsizetype(list.size())) {
                vm.startPreset(list[size_t(index)]);
            }
        });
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
