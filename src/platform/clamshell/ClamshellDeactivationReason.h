#pragma once

#include <QStringView>
#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// Why a guard session ended; the stored texts are the reason codes exchanged with the guard helper.
enum class ClamshellDeactivationReason {
    userStopped,
    acUnplugged,
    noACAtStart,
    thermalGuard,
    sessionEnded,
    parentExited,
    unknown,
};

template <>
struct EnumTraits<ClamshellDeactivationReason> {
    using E = ClamshellDeactivationReason;
    static constexpr std::array names{
        std::pair{E::userStopped, "stop_requested"},
        std::pair{E::acUnplugged, "ac_unplugged"},
        std::pair{E::noACAtStart, "no_ac_at_start"},
        std::pair{E::thermalGuard, "thermal_guard"},
        std::pair{E::sessionEnded, "session_ended"},
        std::pair{E::parentExited, "parent_exited"},
        std::pair{E::unknown, "unknown"},
    };
};

// The reason a guard wrote; a text that is no reason code counts as `unknown`.
inline ClamshellDeactivationReason clamshellDeactivationReason(QStringView code) {
    return enumFromString<ClamshellDeactivationReason>(code).value_or(ClamshellDeactivationReason::unknown);
}

}  // namespace tavigo
