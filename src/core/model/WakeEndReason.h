#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// Why a session ended; stored as the case name.
enum class WakeEndReason {
    manualStop,
    durationElapsed,
    targetTimeReached,
    watchedAppExited,
    watchedFileSettled,
    batteryGuardrail,
    thermalGuardrail,
    chargerDisconnectedClamshell,
    triggerDeactivated,
    replacedByNewSession,
    appTerminating,
};

template <>
struct EnumTraits<WakeEndReason> {
    using E = WakeEndReason;
    static constexpr std::array names{
        std::pair{E::manualStop, "manualStop"},
        std::pair{E::durationElapsed, "durationElapsed"},
        std::pair{E::targetTimeReached, "targetTimeReached"},
        std::pair{E::watchedAppExited, "watchedAppExited"},
        std::pair{E::watchedFileSettled, "watchedFileSettled"},
        std::pair{E::batteryGuardrail, "batteryGuardrail"},
        std::pair{E::thermalGuardrail, "thermalGuardrail"},
        std::pair{E::chargerDisconnectedClamshell, "chargerDisconnectedClamshell"},
        std::pair{E::triggerDeactivated, "triggerDeactivated"},
        std::pair{E::replacedByNewSession, "replacedByNewSession"},
        std::pair{E::appTerminating, "appTerminating"},
    };
};

}  // namespace tavigo
