#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "controller/WakeStudioViewModel.h"

namespace tavigo {

// One tab button of the header.
struct WakeStudioTabButtonUIState {
    WakeStudioTab tab{};
    QString title;
    QString symbol;
    bool isSelected{};

    bool operator==(const WakeStudioTabButtonUIState&) const = default;
};

// A header button: its label, symbol and tooltip.
struct WakeStudioHeaderButtonUIState {
    QString title;
    QString symbol;
    QString help;

    bool operator==(const WakeStudioHeaderButtonUIState&) const = default;
};

// What the studio window's frame shows around the selected screen: the header row and the banner
// of a session paused by the screen lock.
struct WakeStudioShellUIState {
    QuorLanguage language{};
    QString appName;
    QString subtitle;
    std::vector<WakeStudioTabButtonUIState> tabs;
    WakeStudioHeaderButtonUIState sleepDisplay;
    WakeStudioHeaderButtonUIState keepAwake;
    // Absent unless a session is paused because the screen is locked.
    std::optional<QString> pausedBanner;

    bool operator==(const WakeStudioShellUIState&) const = default;
};

WakeStudioShellUIState makeWakeStudioShellUIState(const WakeStudioViewModel& vm);

}  // namespace tavigo
