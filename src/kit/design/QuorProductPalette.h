#pragma once

#include <QColor>
#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// The maker's per-product accent palettes. Tavigo uses `deepAmber`.
enum class QuorProductPalette {
    deepViolet,
    deepCrimson,
    deepAmber,
    deepEmerald,
    deepCobalt,
    deepIndigo,
    deepAbyss,
    deepCoral,
    deepCyan,
};

template <>
struct EnumTraits<QuorProductPalette> {
    using E = QuorProductPalette;
    static constexpr std::array names{
        std::pair{E::deepViolet, "deepViolet"}, std::pair{E::deepCrimson, "deepCrimson"},
        std::pair{E::deepAmber, "deepAmber"},   std::pair{E::deepEmerald, "deepEmerald"},
        std::pair{E::deepCobalt, "deepCobalt"}, std::pair{E::deepIndigo, "deepIndigo"},
        std::pair{E::deepAbyss, "deepAbyss"},   std::pair{E::deepCoral, "deepCoral"},
        std::pair{E::deepCyan, "deepCyan"},
    };
};

// The palette's opaque accent colour.
QColor quorAccentColor(QuorProductPalette palette);

// The three opaque stops of the palette's background gradient: top-leading, middle, bottom-trailing.
std::array<QColor, 3> quorGroundStops(QuorProductPalette palette);

}  // namespace tavigo
