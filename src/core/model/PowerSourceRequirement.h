#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// Which power source a power-source condition asks for.
enum class PowerSourceRequirement {
    acPower,
    batteryPower,
};

template <>
struct EnumTraits<PowerSourceRequirement> {
    using E = PowerSourceRequirement;
    static constexpr std::array names{
        std::pair{E::acPower, "acPower"},
        std::pair{E::batteryPower, "batteryPower"},
    };
};

}  // namespace tavigo
