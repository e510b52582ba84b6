#include "kit/design/QuorProductPalette.h"

#include "kit/design/QuorColor.h"

namespace tavigo {

namespace {

struct PaletteColors {
    quint32 accent;
    std::array<quint32, 3> ground;
};

PaletteColors colorsOf(QuorProductPalette palette) {
    switch (palette) {
        case QuorProductPalette::deepViolet:
            return {0xA98BFF, {0x462A7D, 0x311F59, 0x1D133B}};
        case QuorProductPalette::deepCrimson:
            return {0xFF6B9D, {0x7A2248, 0x4A1634, 0x240D1D}};
        case QuorProductPalette::deepAmber:
            break;
        case QuorProductPalette::deepEmerald:
            return {0x47E6C1, {0x156256, 0x103F3D, 0x0B2124}};
        case QuorProductPalette::deepCobalt:
            return {0x5CC4FF, {0x1D4E89, 0x16335E, 0x0D1C38}};
        case QuorProductPalette::deepIndigo:
            return {0x7CA4FF, {0x24347A, 0x182356, 0x0D1433}};
        case QuorProductPalette::deepAbyss:
            return {0x66D9EF, {0x1F4A5C, 0x153445, 0x0C1F2B}};
        case QuorProductPalette::deepCoral:
            return {0xF472D0, {0x6E1F63, 0x471645, 0x240B26}};
        case QuorProductPalette::deepCyan:
            return {0x38E8FF, {0x0D5668, 0x0B3A4A, 0x07202B}};
    }
    return {0xFFA95C, {0x783C1E, 0x4A2515, 0x24130C}};
}

}  // namespace

QColor quorAccentColor(QuorProductPalette palette) {
    return quorColor(colorsOf(palette).accent);
}

std::array<QColor, 3> quorGroundStops(QuorProductPalette palette) {
    const auto ground = colorsOf(palette).ground;
    return {quorColor(ground[0]), quorColor(ground[1]), quorColor(ground[2])};
}

}  // namespace tavigo
