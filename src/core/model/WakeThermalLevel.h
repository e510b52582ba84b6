#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// System thermal pressure; levels compare by their raw values (serious is above fair).
enum class WakeThermalLevel { nominal = 0, fair = 1, serious = 2, critical = 3 };

template <>
struct EnumTraits<WakeThermalLevel> {
    using E = WakeThermalLevel;
    static constexpr std::array names{
        std::pair{E::nominal, "nominal"},
        std::pair{E::fair, "fair"},
        std::pair{E::serious, "serious"},
        std::pair{E::critical, "critical"},
    };
};

}  // namespace tavigo
