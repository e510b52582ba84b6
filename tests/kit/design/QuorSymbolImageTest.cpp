#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <map>

#include "SourceStringLiterals.h"
#include "WidgetApplication.h"
#include "core/model/MenuBarIconTheme.h"
#include "kit/design/QuorColor.h"
#include "kit/design/QuorSymbolImage.h"
#include "kit/design/QuorTraySymbol.h"

namespace tavigo {
namespace {

// The sources that name symbols: the screens, the design kit and the tray themes.
QStringList symbolSourceFiles() {
    QStringList files;
    for (const char* folder : {"/src/ui", "/src/kit/design"}) {
        QDirIterator it(QStringLiteral(TAVIGO_SOURCE_DIR) + QLatin1String(folder), {"*.cpp", "*.h"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
    }
    files << QStringLiteral(TAVIGO_SOURCE_DIR "/src/core/model/MenuBarIconTheme.cpp");
    return files;
}

// Lower-case words those sources quote for something else: widget properties, window buttons, file
// suffixes, cache keys, a settings schema, duration choices and a unit.
const QStringList notSymbols =
    QStringLiteral(
        "15m 1h 2h 30m 4h close csv headline hint json maximize minimize none "
        "org.gnome.desktop.wm.preferences origin quor.symbol quor.tray s status subtitle wayland xcb")
        .split(u' ');

// Every quoted name of a symbol's shape in the sources, and the file that first quotes it.
std::map<QString, QString> quotedSymbolShapedNames() {
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
    std::map<QString, QString> names;
    for (const QString& path : symbolSourceFiles()) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QString& literal : testing::stringLiteralsOf(QString::fromUtf8(file.readAll()))) {
            if (shape.match(literal).hasMatch()) {
                names.try_emplace(literal, path.mid(QStringLiteral(TAVIGO_SOURCE_DIR).size() + 1));
            }
        }
    }
    return names;
}

// The symbol names mapped to icons in resources/icons/symbols.txt.
QStringList mappedSymbols() {
    QFile file(QStringLiteral(TAVIGO_SOURCE_DIR "/resources/icons/symbols.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList symbols;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty()) {
            symbols << line.section(u' ', 0, 0);
        }
    }
    return symbols;
}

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

TEST_F(QuorSymbolImageTest, EverySymbolTheSourcesNameDrawsInTheWantedColour) {
    const QColor amber = quorColor(0xFFA95C);
    const std::map<QString, QString> names = quotedSymbolShapedNames();
    ASSERT_GT(names.size(), notSymbols.size());
    for (const auto& [name, path] : names) {
        SCOPED_TRACE((name + QStringLiteral(" in ") + path).toStdString());
        if (notSymbols.contains(name)) {
            continue;
        }
        // A new name is either given an icon in resources/icons/symbols.txt or, when it names no
        // symbol, listed in notSymbols.
        ASSERT_TRUE(quorHasSymbol(name));
        const QPixmap pixmap = quorSymbolPixmap(name, 16, amber, 1.0);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(16, 16));
        const Coverage coverage = coverageOf(pixmap, amber);
        EXPECT_GT(coverage.painted, 12);
        EXPECT_LT(coverage.painted, 16 * 16);
        EXPECT_TRUE(coverage.allInColor);
    }
    for (const QString& word : notSymbols) {
        EXPECT_TRUE(names.contains(word)) << word.toStdString() << " is quoted nowhere any more";
        EXPECT_FALSE(quorHasSymbol(word)) << word.toStdString();
    }
}

TEST_F(QuorSymbolImageTest, EveryMappedIconIsNamedByTheSources) {
    const std::map<QString, QString> names = quotedSymbolShapedNames();
    for (const QString& symbol : mappedSymbols()) {
        EXPECT_TRUE(names.contains(symbol)) << symbol.toStdString() << " is mapped but never drawn";
    }
}

TEST_F(QuorSymbolImageTest, LiteralsInCommentsAndCharactersAreNotUses) {
    const QString source = QStringLiteral(
        "// \"bolt.fill\"\n"
        "/* \"flame\" */ f('\"', \"a\\\"b\", R\"x(\"raw\")x\", \"clock\"); // \"trash\"\n\"end\"");
    EXPECT_EQ(testing::stringLiteralsOf(source), QStringList({"a\\\"b", "clock", "end"}));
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
