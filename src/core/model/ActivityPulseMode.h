#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// How an idle user is made to look present.
enum class ActivityPulseMode {
    off,
    // Declare user activity to the power manager (no cursor movement).
    iokitUserActivity,
    // Move the cursor by one pixel and back.
    microCursorJiggle,
};

template <>
struct EnumTraits<ActivityPulseMode> {
    using E = ActivityPulseMode;
    static constexpr std::array names{
        std::pair{E::off, "off"},
        std::pair{E::iokitUserActivity, "iokitUserActivity"},
        std::pair{E::microCursorJiggle, "microCursorJiggle"},
    };
};

}  // namespace tavigo
