#include <gtest/gtest.h>

#include <QJsonValue>

#include "ScopedEnvironmentVariable.h"
#include "kit/localization/QuorLanguage.h"
#include "kit/localization/QuorLanguageSelection.h"

namespace tavigo {
namespace {

TEST(QuorLanguage, HasThirtySevenLanguagesWithTheirCodes) {
    const auto cases = allCases<QuorLanguage>();
    ASSERT_EQ(cases.size(), 37u);
    EXPECT_EQ(quorLanguageCode(cases.front()), u"ar");
    EXPECT_EQ(quorLanguageCode(cases.back()), u"zh-Hant");
    for (const QuorLanguage language : cases) {
        EXPECT_EQ(quorLanguageFromCode(quorLanguageCode(language)), language);
        EXPECT_FALSE(quorNativeName(language).isEmpty());
        EXPECT_EQ(quorIsRTL(language), language == QuorLanguage::ar || language == QuorLanguage::fa ||
                                           language == QuorLanguage::he);
    }
    EXPECT_EQ(quorLanguageFromCode(u"pt-br"), std::nullopt);
    EXPECT_EQ(quorLanguageFromCode(u"xx"), std::nullopt);
}

TEST(QuorLanguage, DerivedNamesAndCodes) {
    EXPECT_EQ(quorDisplayName(QuorLanguage::en), u"English");
    EXPECT_EQ(quorDisplayName(QuorLanguage::tr), QStringLiteral("Türkçe (Turkish)"));
    EXPECT_EQ(quorDisplayName(QuorLanguage::ptBR),
              QStringLiteral("Português (Brasil) (Portuguese (Brazil))"));
    EXPECT_EQ(quorShortCode(QuorLanguage::de), u"DE");
    EXPECT_EQ(quorShortCode(QuorLanguage::ptBR), u"PT");
    EXPECT_EQ(quorShortCode(QuorLanguage::ptPT), u"PT-PT");
    EXPECT_EQ(quorShortCode(QuorLanguage::zhHans), u"ZH");
    EXPECT_EQ(quorShortCode(QuorLanguage::zhHant), u"ZH-TW");
    EXPECT_EQ(quorFallbackParent(QuorLanguage::ptPT), QuorLanguage::ptBR);
    EXPECT_EQ(quorFallbackParent(QuorLanguage::zhHant), QuorLanguage::zhHans);
    EXPECT_EQ(quorFallbackParent(QuorLanguage::ptBR), std::nullopt);
    EXPECT_EQ(quorLocale(QuorLanguage::de).language(), QLocale::German);
}

TEST(QuorLanguage, SortedByEnglishName) {
    const std::vector<QuorLanguage> sorted = quorSortedLanguages();
    ASSERT_EQ(sorted.size(), 37u);
    EXPECT_EQ(sorted.front(), QuorLanguage::ar);
    EXPECT_EQ(sorted[1], QuorLanguage::az);
    EXPECT_EQ(sorted.back(), QuorLanguage::vi);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LE(quorEnglishName(sorted[i - 1]).compare(quorEnglishName(sorted[i]), Qt::CaseInsensitive), 0);
    }
}

TEST(QuorLanguage, TagMatching) {
    const std::pair<const char*, std::optional<QuorLanguage>> cases[] = {
        {"en_US", QuorLanguage::en},
        {"zh-Hant-TW", QuorLanguage::zhHant},
        {"zh-HK", QuorLanguage::zhHant},
        {"zh_MO", QuorLanguage::zhHant},
        {"zh-CN", QuorLanguage::zhHans},
        {"zh", QuorLanguage::zhHans},
        {"pt", QuorLanguage::ptBR},
        {"pt-AO", QuorLanguage::ptBR},
        {"pt_PT", QuorLanguage::ptPT},
        {"pt-br", QuorLanguage::ptBR},
        {"zh-hant", QuorLanguage::zhHant},
        {"nn-NO", QuorLanguage::nb},
        {"no", QuorLanguage::nb},
        {"iw-IL", QuorLanguage::he},
        {"in", QuorLanguage::id},
        {" de-AT \n", QuorLanguage::de},
        {"TR", QuorLanguage::tr},
        {"xx", std::nullopt},
        {"", std::nullopt},
        {" \t", std::nullopt},
        {"english", std::nullopt},
    };
    for (const auto& [tag, expected] : cases) {
        EXPECT_EQ(quorMatchLanguage(QString::fromUtf8(tag)), expected) << tag;
    }
    EXPECT_EQ(quorResolveLanguage({QStringLiteral("xx"), QStringLiteral("fr_CA"), QStringLiteral("de")}),
              QuorLanguage::fr);
    EXPECT_EQ(quorResolveLanguage({QStringLiteral("xx")}), QuorLanguage::en);
    EXPECT_EQ(quorResolveLanguage({}), QuorLanguage::en);
}

QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, const char*>> variables) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) {
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return environment;
}

TEST(QuorLanguage, SystemTagsFollowTheLinuxLocaleVariables) {
    const QStringList ui{QStringLiteral("en-US")};
    struct Case {
        QProcessEnvironment environment;
        QStringList expected;
    };
    const Case cases[] = {
        {environmentOf({{"LANGUAGE", "tr:de_DE"}, {"LANG", "fr_FR.UTF-8"}}),
         {"tr", "de_DE", "fr_FR", "en-US"}},
        {environmentOf({{"LC_ALL", "pt_PT.UTF-8@euro"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}),
         {"pt_PT", "en-US"}},
        {environmentOf({{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR"}}), {"de_DE", "en-US"}},
        // gettext ignores LANGUAGE under the C locale.
        {environmentOf({{"LANGUAGE", "tr"}, {"LANG", "C.UTF-8"}}), {"en-US"}},
        {environmentOf({{"LANGUAGE", "tr"}}), {"en-US"}},
        {environmentOf({}), {"en-US"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quorSystemLanguageTags(c.environment, ui), c.expected)
            << c.environment.toStringList().join(u' ').toStdString();
    }
}

TEST(QuorLanguage, SystemResolvedLanguageComesFromTheEnvironment) {
    const testing::ScopedEnvironmentVariable language("LANGUAGE", "xx:nn_NO");
    const testing::ScopedEnvironmentVariable locale("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(quorSystemResolvedLanguage(), QuorLanguage::nb);
    EXPECT_EQ(QuorLanguageSelection::system().resolvedLanguage(), QuorLanguage::nb);
    EXPECT_EQ(QuorLanguageSelection::explicitLanguage(QuorLanguage::ja).resolvedLanguage(), QuorLanguage::ja);
    EXPECT_NE(QuorLanguageSelection::system(), QuorLanguageSelection::explicitLanguage(QuorLanguage::nb));
    EXPECT_NE(qHash(QuorLanguageSelection::system()),
              qHash(QuorLanguageSelection::explicitLanguage(QuorLanguage::ar)));
}

TEST(QuorLanguage, JsonReadingNeverFails) {
    const testing::ScopedEnvironmentVariable language("LANGUAGE", "");
    const testing::ScopedEnvironmentVariable locale("LC_ALL", "ko_KR.UTF-8");
    const std::pair<QJsonValue, QuorLanguage> cases[] = {
        {QJsonValue(QStringLiteral("pt-PT")), QuorLanguage::ptPT},
        {QJsonValue(QStringLiteral(" de_CH\n")), QuorLanguage::de},
        {QJsonValue(QStringLiteral("SYSTEM")), QuorLanguage::ko},
        {QJsonValue(QStringLiteral("")), QuorLanguage::ko},
        {QJsonValue(QStringLiteral("klingon")), QuorLanguage::ko},
        {QJsonValue(42), QuorLanguage::ko},
    };
    for (const auto& [json, expected] : cases) {
        const JsonResult<QuorLanguage> language = fromJson<QuorLanguage>(json);
        ASSERT_TRUE(language);
        EXPECT_EQ(*language, expected) << json.toString().toStdString();
    }
    EXPECT_EQ(toJson(QuorLanguage::zhHant), QJsonValue(QStringLiteral("zh-Hant")));
}

}  // namespace
}  // namespace tavigo
