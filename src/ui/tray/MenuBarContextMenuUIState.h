#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavigo {

class WakeStudioViewModel;

// The titles of the tray's context menu, resolved in the controller's language when the menu is
// built. The extend items exist only while a session runs; the presets are the controller's quick
// presets in their order.
struct MenuBarContextMenuUIState {
    QString toggleAwake;
    QString quickDuration;
    QStringList presets;
    std::optional<QString> extendQuarterHour;
    std::optional<QString> extendHour;
    QString sleepDisplay;
    QString taskbarEntry;
    QString openStudio;
    QString quit;

    bool operator==(const MenuBarContextMenuUIState&) const = default;
};

MenuBarContextMenuUIState makeMenuBarContextMenuUIState(const WakeStudioViewModel& viewModel);

}  // namespace tavigo
