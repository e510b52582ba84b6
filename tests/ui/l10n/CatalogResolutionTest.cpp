// Every catalog of the source tree, loaded the way the program loads it, against the text inventory:
// each listed text and a filled-in instance of each composed text must come out of the catalog
// rather than fall back to English.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "controller/WakeStudioTexts.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/localization/QuorLocalizationPack.h"
#include "kit/localization/QuorLocalizationStore.h"

namespace tavigo {
namespace {

const QString catalogFolder = QStringLiteral(TAVIGO_SOURCE_DIR "/resources/Localizations");

QJsonObject readObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

struct Inventory {
    QJsonObject strings;
    QJsonObject templates;
};

const Inventory& inventory() {
    static const Inventory loaded = [] {
        const QJsonObject json = readObject(QStringLiteral(TAVIGO_SOURCE_DIR "/tools/text-inventory/inventory.json"));
        return Inventory{json.value(u"strings").toObject(), json.value(u"templates").toObject()};
    }();
    return loaded;
}

QuorLocalizationPack packOf(QuorLanguage language) {
    const QString path = catalogFolder + u'/' + quorLanguageCode(language) + QStringLiteral(".json");
    auto pack = fromJson<QuorLocalizationPack>(readObject(path));
    if (!pack.ok()) {
        ADD_FAILURE() << path.toStdString() << " is not a catalog";
        return {};
    }
    return *pack;
}

// A template with sample values in place of its placeholders: {0} -> "7", {1} -> "Office" ...
QString filledIn(QString text) {
    static const QStringList samples{QStringLiteral("7"), QStringLiteral("Office"), QStringLiteral("42")};
    for (qsizetype index = 0; index < samples.size(); ++index) {
        text.replace(u'{' + QString::number(index) + u'}', samples[index]);
    }
    return text;
}

std::vector<QuorLanguage> cataloguedLanguages() {
    std::vector<QuorLanguage> languages;
    for (const auto& [language, code] : EnumTraits<QuorLanguage>::names) {
        if (language != QuorLanguage::en && language != QuorLanguage::tr) {
            languages.push_back(language);
        }
    }
    return languages;
}

class CatalogResolutionTest : public testing::TestWithParam<QuorLanguage> {
  protected:
    QString resolve(const QString& english) { return store_.resolve(english, QStringLiteral("—"), GetParam()); }

    QuorLocalizationStore store_{{}, QuorCatalogFolders{{}, {}, catalogFolder}};
};

TEST_P(CatalogResolutionTest, CatalogCarriesTheLanguagesNames) {
    const QuorLocalizationPack pack = packOf(GetParam());
    EXPECT_EQ(pack.code, quorLanguageCode(GetParam()));
    EXPECT_EQ(pack.nativeName, quorNativeName(GetParam()));
    EXPECT_EQ(pack.englishName, quorEnglishName(GetParam()));
    EXPECT_EQ(pack.isRTL, quorIsRTL(GetParam()));
}

TEST_P(CatalogResolutionTest, EveryInventoryTextResolvesThroughTheCatalog) {
    const QuorLocalizationPack pack = packOf(GetParam());
    for (const QString& english : inventory().strings.keys()) {
        SCOPED_TRACE(english.toStdString());
        ASSERT_TRUE(pack.strings.contains(english));
        EXPECT_EQ(resolve(english), pack.strings.value(english));
    }
}

TEST_P(CatalogResolutionTest, EveryComposedTextResolvesThroughItsTemplate) {
    const QuorLocalizationPack pack = packOf(GetParam());
    for (const QString& english : inventory().templates.keys()) {
        SCOPED_TRACE(english.toStdString());
        ASSERT_TRUE(pack.templates.contains(english));
        EXPECT_EQ(resolve(filledIn(english)), filledIn(pack.templates.value(english)));
    }
}

TEST_P(CatalogResolutionTest, ToastsWithValuesAreTranslated) {
    const std::vector<std::pair<QString, QString>> toasts{
        {QStringLiteral("Pulsed 3 external drive(s)"), QStringLiteral("3")},
        {QStringLiteral("Trigger saved: Office"), QStringLiteral("Office")},
    };
    for (const auto& [english, value] : toasts) {
        SCOPED_TRACE(english.toStdString());
        const QString shown = resolve(english);
        EXPECT_NE(shown, english);
        EXPECT_TRUE(shown.contains(value));
    }
}

// Durations ("1h 30m") begin with a number and end in a one-letter unit, which no catalog template
// can match; every other mode reads in the language.
TEST_P(CatalogResolutionTest, ModeDescriptionsAreTranslated) {
    const std::vector<WakeSessionMode> modes{
        WakeSessionMode::untilTime(7, 5),
        WakeSessionMode::whileAppRunning(QStringLiteral("org.example.Editor"), QStringLiteral("Editor")),
        WakeSessionMode::whileFileActive(QStringLiteral("/home/ada/render.mov"), 30),
        WakeSessionMode::untilBatteryPercent(20),
        WakeSessionMode::whileProcessRunning(4242, QStringLiteral("make")),
        WakeSessionMode::indefinitely(),
    };
    for (const WakeSessionMode& mode : modes) {
        const QString english = describeMode(mode, QuorLanguage::en);
        SCOPED_TRACE(english.toStdString());
        const QString shown = describeMode(mode, GetParam());
        EXPECT_NE(shown, english);
        EXPECT_EQ(shown, resolve(english));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CatalogResolutionTest, testing::ValuesIn(cataloguedLanguages()),
                         [](const testing::TestParamInfo<QuorLanguage>& info) {
                             return quorLanguageCode(info.param).remove(u'-').toStdString();
                         });

}  // namespace
}  // namespace tavigo
