#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavigo {

class WakeStudioViewModel;

// The line under the main button: what the session does now. Follows the clock.
struct MenuBarWakeSessionStatus {
    QString text;
    // The remaining time is shown (with a clock symbol) rather than the mode.
    bool isCountdown{};

    bool operator==(const MenuBarWakeSessionStatus&) const = default;
};

// The closed-display row, shown on machines with a battery.
struct MenuBarWakeClosedDisplayRow {
    QString title;
    bool isOn{};
    bool isEnabled{};
    // The line under the switch; none in the one situation that has nothing to say.
    std::optional<QString> status;

    bool operator==(const MenuBarWakeClosedDisplayRow&) const = default;
};

// The charge beside the triggers switch, shown on machines with a battery.
struct MenuBarWakeBatteryBadge {
    QString text;
    QString symbol;

    bool operator==(const MenuBarWakeBatteryBadge&) const = default;
};

// Everything the tray popover shows, made from the controller's state.
struct MenuBarWakePopoverUIState {
    QString appName;
    QString statePill;
    bool isAwake{};
    QString mainButtonSymbol;
    QString mainButtonHelp;
    MenuBarWakeSessionStatus status;
    // The origin of the running session; none without a session.
    std::optional<QString> origin;
    // "+15m", "+30m", "+1h" and "Stop": shown only while a session runs.
    bool showsSessionButtons{};
    QString stopTitle;
    QString quickSessionTitle;
    QStringList presetTitles;
    QString keepDisplayTitle;
    bool keepDisplayOn{};
    std::optional<MenuBarWakeClosedDisplayRow> closedDisplay;
    QString triggersTitle;
    bool triggersOn{};
    std::optional<MenuBarWakeBatteryBadge> battery;
    QString sleepDisplayTitle;
    QString openStudioTitle;
    QString quitTitle;
    QString hint;

    bool operator==(const MenuBarWakePopoverUIState&) const = default;
};

// The seconds each extend button adds, in the order of the buttons.
inline constexpr double popoverExtendSeconds[] = {900, 1800, 3600};
inline constexpr const char* popoverExtendTitles[] = {"+15m", "+30m", "+1h"};

MenuBarWakeSessionStatus makePopoverSessionStatus(const WakeStudioViewModel& vm);
MenuBarWakePopoverUIState makePopoverUIState(const WakeStudioViewModel& vm);

}  // namespace tavigo
