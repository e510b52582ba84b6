#pragma once

#include <QString>
#include <array>
#include <optional>

#include "controller/WakeStudioViewModel.h"

namespace tavigo {

// A switch of the policy card, showing one field of the effective policy.
struct WakePolicySwitchUIState {
    bool WakePowerPolicy::*field{};
    QString title;
    QString subtitle;
    bool isOn{};

    bool operator==(const WakePolicySwitchUIState&) const = default;
};

// The closed-display row, shown on machines with a battery.
struct WakeClosedDisplayRowUIState {
    QString title;
    QString subtitle;
    bool isOn{};
    bool isEnabled{};

    bool operator==(const WakeClosedDisplayRowUIState&) const = default;
};

// The sleep-prevention policy card: the running session's policy, else the default one.
struct WakePolicyCardUIState {
    QString title;
    std::array<WakePolicySwitchUIState, 4> switches;
    std::optional<WakeClosedDisplayRowUIState> closedDisplay;

    bool operator==(const WakePolicyCardUIState&) const = default;
};

WakePolicyCardUIState makeWakePolicyCardUIState(const WakeStudioViewModel& vm);

// What the closed-display row says about the guard, the remembered preference, the charger and the
// helper's authorization; the first case that holds.
QString wakeClosedDisplaySubtitle(const ClamshellGuardState& guard, bool isPreferenceEnabled,
                                  bool isPluggedIn, bool isAuthorized, QuorLanguage language);

// The switch cannot be used while the guard is being brought up, nor be turned on where closed-display
// mode cannot start and no authorization would let it start later.
bool isWakeClosedDisplaySwitchEnabled(const ClamshellGuardState& guard, ClamshellEligibility eligibility,
                                      bool isToggleOn, bool isAuthorized);

}  // namespace tavigo
