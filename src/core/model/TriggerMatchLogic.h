#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// How the conditions of one rule combine.
enum class TriggerMatchLogic {
    // Every condition must hold.
    all,
    // At least one condition must hold.
    any,
};

template <>
struct EnumTraits<TriggerMatchLogic> {
    using E = TriggerMatchLogic;
    static constexpr std::array names{
        std::pair{E::all, "all"},
        std::pair{E::any, "any"},
    };
};

}  // namespace tavigo
