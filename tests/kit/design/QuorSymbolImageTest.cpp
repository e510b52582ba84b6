#include <gtest/gtest.h>

#include <QImage>

#include "WidgetApplication.h"
#include "core/model/MenuBarIconTheme.h"
#include "kit/design/QuorColor.h"
#include "kit/design/QuorSymbolImage.h"
#include "kit/design/QuorTraySymbol.h"

namespace tavigo {
namespace {

// Every symbol name the tray, the popover and the studio's screens draw.
const char* const screenSymbols[] = {
    "app.badge.checkmark",
    "app.dashed",
    "app.fill",
    "arrow.clockwise",
    "arrow.down.circle.fill",
    "arrow.up.arrow.down",
    "battery.50percent",
    "battery.75percent",
    "bolt.badge.automatic.fill",
    "bolt.batteryblock.fill",
    "bolt.circle",
    "bolt.circle.fill",
    "bolt.fill",
    "bolt.horizontal",
    "bolt.horizontal.fill",
    "bolt.slash",
    "calendar",
    "calendar.badge.clock",
    "chart.bar.fill",
    "checkmark.circle.fill",
    "checkmark.seal.fill",
    "circle",
    "clock",
    "clock.arrow.circlepath",
    "command",
    "cpu",
    "cup.and.saucer",
    "cup.and.saucer.fill",
    "cursorarrow.motionlines",
    "display",
    "display.2",
    "doc.badge.clock",
    "doc.text.magnifyingglass",
    "exclamationmark.triangle.fill",
    "externaldrive.badge.timemachine",
    "externaldrive.fill",
    "eye.fill",
    "eye.slash",
    "flame",
    "flame.fill",
    "hourglass",
    "infinity",
    "key.fill",
    "keyboard",
    "laptopcomputer",
    "laptopcomputer.and.arrow.down",
    "lock.fill",
    "lock.open.fill",
    "macwindow",
    "menubar.rectangle",
    "moon.fill",
    "moon.stars",
    "moon.stars.fill",
    "moon.zzz",
    "moon.zzz.fill",
    "pencil",
    "plus",
    "power",
    "powerplug.fill",
    "shield.checkered",
    "shield.lefthalf.filled",
    "slider.horizontal.3",
    "slider.vertical.3",
    "speaker.slash",
    "speaker.wave.2.fill",
    "stop.fill",
    "sun.max.fill",
    "thermometer.medium",
    "timer",
    "trash",
    "trophy.fill",
    "waveform.path.ecg",
    "wifi",
    "xmark.circle.fill",
};

// How many pixels are painted, and whether every painted pixel has the wanted colour (within the
// rounding of the faintest edge pixels' premultiplied values).
struct Coverage {
    int painted{};
    bool allInColor{true};
};

Coverage coverageOf(const QPixmap& pixmap, const QColor& color) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                continue;
            }
            ++coverage.painted;
            const int tolerance = 255 / pixel.alpha() + 1;
            coverage.allInColor = coverage.allInColor && std::abs(pixel.red() - color.red()) <= tolerance &&
                                  std::abs(pixel.green() - color.green()) <= tolerance &&
                                  std::abs(pixel.blue() - color.blue()) <= tolerance;
        }
    }
    return coverage;
}

class QuorSymbolImageTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::widgetApplication(); }
};

TEST_F(QuorSymbolImageTest, EveryScreenSymbolDrawsInTheWantedColour) {
    const QColor amber = quorColor(0xFFA95C);
    for (const char* symbol : screenSymbols) {
        SCOPED_TRACE(symbol);
        const QPixmap pixmap = quorSymbolPixmap(QString::fromLatin1(symbol), 16, amber, 1.0);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(16, 16));
        const Coverage coverage = coverageOf(pixmap, amber);
        EXPECT_GT(coverage.painted, 12);
        EXPECT_LT(coverage.painted, 16 * 16);
        EXPECT_TRUE(coverage.allInColor);
    }
}

TEST_F(QuorSymbolImageTest, EveryTrayThemeSymbolHasAnIcon) {
    for (const auto& [theme, name] : EnumTraits<MenuBarIconTheme>::names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(quorHasSymbol(activeSymbol(theme)));
        EXPECT_TRUE(quorHasSymbol(idleSymbol(theme)));
    }
}

TEST_F(QuorSymbolImageTest, TraySymbolsAreOurOwnDrawingsInTheWantedColour) {
    const QColor tone = quorColor(0xFF6480);
    for (const auto& [theme, name] : EnumTraits<MenuBarIconTheme>::names) {
        SCOPED_TRACE(name);
        const QPixmap awake = quorTraySymbolPixmap(activeSymbol(theme), 22, tone, 1.0);
        const QPixmap idle = quorTraySymbolPixmap(idleSymbol(theme), 22, tone, 1.0);
        ASSERT_FALSE(awake.isNull());
        ASSERT_FALSE(idle.isNull());
        const Coverage awakeCoverage = coverageOf(awake, tone);
        const Coverage idleCoverage = coverageOf(idle, tone);
        EXPECT_TRUE(awakeCoverage.allInColor);
        EXPECT_TRUE(idleCoverage.allInColor);
        EXPECT_GT(idleCoverage.painted, 40);
        EXPECT_GT(awakeCoverage.painted, 40);
        EXPECT_LT(awakeCoverage.painted, 22 * 22 * 3 / 4);
        EXPECT_NE(awake.toImage(), idle.toImage());
    }
    EXPECT_TRUE(quorTraySymbolPixmap(QStringLiteral("bolt.fill"), 22, tone, 1.0).isNull());
    EXPECT_EQ(quorTraySymbolPixmap(QStringLiteral("flame"), 22, tone, 2.0).size(), QSize(44, 44));
}

TEST_F(QuorSymbolImageTest, UnknownSymbolsDrawNothing) {
    for (const QString& symbol : {QStringLiteral("cup.and.saucer.fill.x"), QStringLiteral(""),
                                  QStringLiteral("../symbols/bolt.fill"), QStringLiteral("Bolt.Fill")}) {
        EXPECT_FALSE(quorHasSymbol(symbol)) << symbol.toStdString();
        EXPECT_TRUE(quorSymbolPixmap(symbol, 16, Qt::white, 1.0).isNull());
    }
    EXPECT_TRUE(quorSymbolPixmap(QStringLiteral("bolt.fill"), 0, Qt::white, 1.0).isNull());
}

TEST_F(QuorSymbolImageTest, PixmapsAreCachedPerSizeColourAndRatio) {
    const QString symbol = QStringLiteral("bolt.fill");
    const QPixmap first = quorSymbolPixmap(symbol, 16, Qt::white, 1.0);
    EXPECT_EQ(quorSymbolPixmap(symbol, 16, Qt::white, 1.0).cacheKey(), first.cacheKey());

    const QPixmap sharp = quorSymbolPixmap(symbol, 16, Qt::white, 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 32));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(16, 16));
    EXPECT_NE(sharp.cacheKey(), first.cacheKey());

    const QColor muted = quorWhite(0.5);
    const QPixmap faint = quorSymbolPixmap(symbol, 16, muted, 1.0);
    EXPECT_NE(faint.cacheKey(), first.cacheKey());
    int strongest = 0;
    const QImage image = faint.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, image.pixelColor(x, y).alpha());
        }
    }
    EXPECT_NEAR(strongest, 128, 2);
}

}  // namespace
}  // namespace tavigo
