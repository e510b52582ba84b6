#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "controller/WakeStudioViewModel.h"

namespace tavigo {

// An assertion badge of the running session: a capsule marked active or not.
struct WakeAssertionBadgeUIState {
    QString title;
    bool isActive{};

    bool operator==(const WakeAssertionBadgeUIState&) const = default;
};

// A button of the hero card and what pressing it asks of the controller.
struct WakeHeroButtonUIState {
    QString title;
    QString symbol;
    bool isSelected{};
    // Extends the running session by this many seconds.
    std::optional<double> extendSeconds;
    // Starts a session of this mode by hand (a preset button starts its preset instead).
    std::optional<WakeSessionMode> startMode;

    bool operator==(const WakeHeroButtonUIState&) const = default;
};

// The parts of the hero card that follow the clock.
struct WakeHeroClockUIState {
    QString headline;
    // The arc over the ring's track, 0 to 1 of the circle; absent while not awake.
    std::optional<double> arcLength;

    bool operator==(const WakeHeroClockUIState&) const = default;
};

// The rest of the hero card: whether and how the machine is kept awake, and the buttons.
struct WakeHeroCardUIState {
    bool isAwake{};
    QString ringSymbol;
    QString statusLine;
    std::optional<QString> statusBadge;
    QString subtitle;
    std::vector<WakeAssertionBadgeUIState> assertionBadges;
    // Toggles the quick session.
    WakeHeroButtonUIState mainButton;
    std::vector<WakeHeroButtonUIState> secondaryButtons;
    QString quickStartTitle;
    // One per quick preset, in the controller's order.
    std::vector<WakeHeroButtonUIState> presets;

    bool operator==(const WakeHeroCardUIState&) const = default;
};

WakeHeroCardUIState makeWakeHeroCardUIState(const WakeStudioViewModel& vm);
WakeHeroClockUIState makeWakeHeroClockUIState(const WakeStudioViewModel& vm);

// The ring's arc at `now`: absent while not awake; the full circle without a planned end; otherwise
// the share of the planned span still to run, never below 0.06.
std::optional<double> wakeRingArcLength(bool isAwake, const std::optional<ActiveWakeSession>& session,
                                        const QDateTime& now);

// The remaining time of a session with a planned end; otherwise what it waits for and how long it
// has run ("∞ · 01:02:03").
QString wakeHeadline(const std::optional<ActiveWakeSession>& session, const QDateTime& now,
                     QuorLanguage language);

// How the session runs, where it came from and, with a planned end, when it ends on the clock of
// `zone` in the language's short time format; without a session, the armed rules and the shortcut.
QString wakeSubtitle(const std::optional<ActiveWakeSession>& session, int enabledRuleCount,
                     const QTimeZone& zone, QuorLanguage language);

}  // namespace tavigo
