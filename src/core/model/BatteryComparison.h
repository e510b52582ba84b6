#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// The direction of a battery-level threshold; both bounds are inclusive.
enum class BatteryComparison {
    atOrAbove,
    atOrBelow,
};

template <>
struct EnumTraits<BatteryComparison> {
    using E = BatteryComparison;
    static constexpr std::array names{
        std::pair{E::atOrAbove, "atOrAbove"},
        std::pair{E::atOrBelow, "atOrBelow"},
    };
};

}  // namespace tavigo
