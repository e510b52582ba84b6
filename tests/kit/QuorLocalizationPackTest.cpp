#include <gtest/gtest.h>

#include <QJsonObject>

#include "kit/localization/QuorCatalogFile.h"
#include "kit/localization/QuorLocalizationPack.h"

namespace tavigo {

namespace {

TEST(QuorLocalizationPack, WritesAllKeysAndReadsMissingOnesAsDefaults) {
    const QuorLocalizationPack pack{QStringLiteral("he"),     QStringLiteral("עברית"),
                                    QStringLiteral("Hebrew"), true,
                                    {{"Stop", "עצור"}},       {{"{0} left", "נותרו {0}"}}};
    const QJsonObject json = toJson(pack).toObject();
    EXPECT_EQ(json.keys(),
              (QStringList{"code", "englishName", "isRTL", "nativeName", "strings", "templates"}));
    EXPECT_EQ(fromJson<QuorLocalizationPack>(json), JsonResult<QuorLocalizationPack>(pack));
    QuorLocalizationPack german;
    german.code = QStringLiteral("de");
    EXPECT_EQ(fromJson<QuorLocalizationPack>(QJsonObject{{"code", "de"}}),
              JsonResult<QuorLocalizationPack>(german));
    EXPECT_FALSE(fromJson<QuorLocalizationPack>(QJsonObject{{"isRTL", "yes"}}));
}

TEST(QuorLocalizationPack, CatalogDataIsAPackWithContentOrElseAFlatObject) {
    struct Case {
        const char* data;
        std::optional<QuorStringMap> strings;
        QuorStringMap templates;
    };
    const Case cases[] = {
        {R"({"code": "de", "strings": {"Stop": "Stopp"}, "templates": {"A {0}": "B {0}"}})",
         QuorStringMap{{"Stop", "Stopp"}},
         {{"A {0}", "B {0}"}}},
        {R"({"Stop": "Arrêter", "Quit": ""})", QuorStringMap{{"Stop", "Arrêter"}, {"Quit", ""}}, {}},
        // A pack without entries is read as a flat object: its texts become strings.
        {R"({"code": "fr"})", QuorStringMap{{"code", "fr"}}, {}},
        {R"({"strings": "Stop"})", QuorStringMap{{"strings", "Stop"}}, {}},
        {R"({"code": "fr", "isRTL": false})", std::nullopt, {}},
        {R"(["Stop"])", std::nullopt, {}},
        {"{\"Stop\": ", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto pack = decodeQuorCatalog(c.data);
        ASSERT_EQ(pack.has_value(), c.strings.has_value()) << c.data;
        if (pack) {
            EXPECT_EQ(pack->strings, *c.strings) << c.data;
            EXPECT_EQ(pack->templates, c.templates) << c.data;
        }
    }
}

}  // namespace
}  // namespace tavigo
