#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/model/MenuBarIconTheme.h"
#include "core/model/MenuBarRightClickAction.h"

namespace tavigo {

class WakeStudioViewModel;

// A switch and the text before it.
struct WakeSettingsToggle {
    QString title;
    bool isOn{};

    bool operator==(const WakeSettingsToggle&) const = default;
};

// One button of the tray icon theme row.
struct WakeSettingsThemeChoice {
    MenuBarIconTheme theme{};
    QString symbol;
    QString name;
    bool isCurrent{};

    bool operator==(const WakeSettingsThemeChoice&) const = default;
};

// One line of the shortcuts card: what the keys do, and the keys.
struct WakeSettingsShortcut {
    QString action;
    QString keys;

    bool operator==(const WakeSettingsShortcut&) const = default;
};

// The closed-display permission block.
struct WakeSettingsPermission {
    bool isAuthorized{};
    QString symbol;
    QString title;
    QString description;
    QString buttonTitle;
    // Off while an authorization or revocation runs.
    bool isButtonEnabled{};

    bool operator==(const WakeSettingsPermission&) const = default;
};

// Everything the Settings screen shows, made from the controller's state.
struct WakeSettingsUIState {
    // Tray and startup.
    QString startupTitle;
    QString themeCaption;
    std::vector<WakeSettingsThemeChoice> themes;
    WakeSettingsToggle countdown;
    WakeSettingsToggle hideTaskbarEntry;
    WakeSettingsToggle startInTray;
    QString rightClickCaption;
    QStringList rightClickChoices;
    int rightClickIndex{};
    WakeSettingsToggle launchAtLogin;
    WakeSettingsToggle sessionOnLaunch;
    QString durationCaption;
    QStringList durationChoices;
    // None when the stored duration is no choice's value.
    std::optional<int> durationIndex;
    QString languageCaption;

    // Safety guards.
    QString safetyTitle;
    WakeSettingsToggle batteryGuard;
    int batteryGuardPercent{};
    WakeSettingsToggle thermalGuard;
    WakeSettingsToggle pauseWhenLocked;
    QString snoozeText;
    int snoozeMinutes{};
    WakeSettingsPermission permission;
    WakeSettingsToggle notifications;
    WakeSettingsToggle soundEffects;

    // Shortcuts and diagnostics.
    QString shortcutsTitle;
    QString versionLogsTitle;
    std::vector<WakeSettingsShortcut> shortcuts;
    // Said when the desktop session offers no global shortcuts.
    std::optional<QString> shortcutsUnavailable;
    QString urlCaption;
    QString urlLine;

    bool operator==(const WakeSettingsUIState&) const = default;
};

// The quick duration choices in whole minutes, in menu order; 0 is "indefinitely".
inline constexpr std::array<int, 6> settingsDurationMinutes{0, 15, 30, 60, 120, 240};
// The right-click choices in menu order.
inline constexpr std::array<MenuBarRightClickAction, 2> settingsRightClickActions{
    MenuBarRightClickAction::toggleAwake, MenuBarRightClickAction::contextMenu};

// The stepper bounds, narrower than what the settings accept.
struct WakeSettingsStepperRange {
    int minimum;
    int maximum;
    int step;
};
inline constexpr WakeSettingsStepperRange batteryGuardRange{5, 50, 5};
inline constexpr WakeSettingsStepperRange snoozeRange{0, 120, 5};

// The choice that shows a stored quick duration: its whole minutes, truncated, must be a choice's.
std::optional<int> settingsDurationIndex(double seconds);

WakeSettingsUIState makeSettingsUIState(const WakeStudioViewModel& vm);

}  // namespace tavigo
