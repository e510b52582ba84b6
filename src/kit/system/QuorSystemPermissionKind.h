#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// The privacy grants the kit knows about; the stored text of each case is also its id.
enum class QuorSystemPermissionKind {
    accessibility,
    screenRecording,
    systemAudio,
};

template <>
struct EnumTraits<QuorSystemPermissionKind> {
    using E = QuorSystemPermissionKind;
    static constexpr std::array names{
        std::pair{E::accessibility, "accessibility"},
        std::pair{E::screenRecording, "screenRecording"},
        std::pair{E::systemAudio, "systemAudio"},
    };
};

}  // namespace tavigo
