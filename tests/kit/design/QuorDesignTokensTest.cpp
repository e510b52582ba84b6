#include <gtest/gtest.h>

#include "WidgetApplication.h"
#include "kit/design/QuorColor.h"
#include "kit/design/QuorGlassTokens.h"
#include "kit/design/QuorProductPalette.h"
#include "kit/design/QuorTypography.h"

namespace tavigo {
namespace {

QString hexOf(const QColor& color) {
    return color.name(QColor::HexRgb).toUpper();
}

TEST(QuorColorTest, BuildsEachChannelFromItsBits) {
    const QColor color = quorColor(0xFFA95C, 0.5);
    EXPECT_EQ(color.red(), 0xFF);
    EXPECT_EQ(color.green(), 0xA9);
    EXPECT_EQ(color.blue(), 0x5C);
    EXPECT_NEAR(color.alphaF(), 0.5, 1.0 / 255);
    EXPECT_EQ(quorColor(0xFFA95C, 1), quorAccentColor(QuorProductPalette::deepAmber));
}

TEST(QuorProductPaletteTest, EveryPaletteHasItsAccentAndGroundStops) {
    struct Case {
        QuorProductPalette palette;
        const char* name;
        const char* accent;
        std::array<const char*, 3> ground;
    };
    const Case cases[] = {
        {QuorProductPalette::deepViolet, "deepViolet", "#A98BFF", {"#462A7D", "#311F59", "#1D133B"}},
        {QuorProductPalette::deepCrimson, "deepCrimson", "#FF6B9D", {"#7A2248", "#4A1634", "#240D1D"}},
        {QuorProductPalette::deepAmber, "deepAmber", "#FFA95C", {"#783C1E", "#4A2515", "#24130C"}},
        {QuorProductPalette::deepEmerald, "deepEmerald", "#47E6C1", {"#156256", "#103F3D", "#0B2124"}},
        {QuorProductPalette::deepCobalt, "deepCobalt", "#5CC4FF", {"#1D4E89", "#16335E", "#0D1C38"}},
        {QuorProductPalette::deepIndigo, "deepIndigo", "#7CA4FF", {"#24347A", "#182356", "#0D1433"}},
        {QuorProductPalette::deepAbyss, "deepAbyss", "#66D9EF", {"#1F4A5C", "#153445", "#0C1F2B"}},
        {QuorProductPalette::deepCoral, "deepCoral", "#F472D0", {"#6E1F63", "#471645", "#240B26"}},
        {QuorProductPalette::deepCyan, "deepCyan", "#38E8FF", {"#0D5668", "#0B3A4A", "#07202B"}},
    };
    ASSERT_EQ(std::size(cases), EnumTraits<QuorProductPalette>::names.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(enumToString(c.palette), QLatin1StringView(c.name));
        EXPECT_EQ(enumFromString<QuorProductPalette>(QString::fromLatin1(c.name)), c.palette);
        EXPECT_EQ(hexOf(quorAccentColor(c.palette)), QLatin1StringView(c.accent));
        EXPECT_EQ(quorAccentColor(c.palette).alpha(), 255);
        const auto stops = quorGroundStops(c.palette);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            EXPECT_EQ(hexOf(stops[i]), QLatin1StringView(c.ground[i]));
            EXPECT_EQ(stops[i].alpha(), 255);
        }
    }
    EXPECT_FALSE(enumFromString<QuorProductPalette>(u"deepamber"));
}

TEST(QuorGlassTokensTest, SurfacesAndTextsAreWhiteAtTheirOpacities) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const std::pair<QColor, double> whites[] = {
        {tokens.surface1, 0.06},      {tokens.surface2, 0.10},     {tokens.surface3, 0.16},
        {tokens.borderSubtle, 0.14},  {tokens.borderStrong, 0.28}, {tokens.textPrimary, 0.96},
        {tokens.textSecondary, 0.72}, {tokens.textMuted, 0.50},
    };
    for (const auto& [color, opacity] : whites) {
        EXPECT_EQ(hexOf(color), QStringLiteral("#FFFFFF"));
        EXPECT_NEAR(color.alphaF(), opacity, 1.0 / 255);
    }
    EXPECT_EQ(hexOf(tokens.success), QStringLiteral("#3EE6A8"));
    EXPECT_EQ(hexOf(tokens.warning), QStringLiteral("#FFB84D"));
    EXPECT_EQ(hexOf(tokens.danger), QStringLiteral("#FF647C"));
    EXPECT_EQ(hexOf(tokens.accentViolet), QStringLiteral("#A98BFF"));
    EXPECT_EQ(hexOf(tokens.accentCyan), QStringLiteral("#38E8FF"));
    EXPECT_EQ(&tokens, &quorGlassTokens());
}

TEST(QuorTypographyTest, PointsAreWholeLogicalPixels) {
    testing::widgetApplication();
    EXPECT_EQ(quorFont(13, QFont::DemiBold).pixelSize(), 13);
    EXPECT_EQ(quorFont(12.5).pixelSize(), 13);
    EXPECT_EQ(quorFont(11.4).pixelSize(), 11);
    EXPECT_EQ(quorFont(13, QFont::DemiBold).weight(), QFont::DemiBold);
}

}  // namespace
}  // namespace tavigo
