#include <gtest/gtest.h>

#include "kit/localization/CompiledTemplate.h"
#include "kit/localization/LoadedLanguageCatalog.h"

namespace tavigo {
namespace {

TEST(CompiledTemplate, CompilesAtAscendingPlaceholders) {
    const auto compiled =
        CompiledTemplate::compile(QStringLiteral("Copy {0} to {1} now"), QStringLiteral("x"));
    ASSERT_TRUE(compiled);
    EXPECT_EQ(compiled->sourceLiterals, (QStringList{"Copy ", " to ", " now"}));
    EXPECT_EQ(compiled->placeholderCount, 2);
    EXPECT_EQ(compiled->literalWeight, 13);
    // A token out of order ends the scan and stays literal text.
    const auto outOfOrder = CompiledTemplate::compile(QStringLiteral("A {1} and {0}"), QStringLiteral("x"));
    ASSERT_TRUE(outOfOrder);
    EXPECT_EQ(outOfOrder->sourceLiterals, (QStringList{"A {1} and ", ""}));
}

TEST(CompiledTemplate, RefusesTemplatesWithoutPlaceholderZeroOrWithTooLittleText) {
    for (const char* source :
         {"No placeholder", "Only {1} here", "{0}", "{0}x", "x{0}", "{0}{1}", "{00} x"}) {
        EXPECT_EQ(CompiledTemplate::compile(QString::fromUtf8(source), QStringLiteral("t")), std::nullopt)
            << source;
    }
    EXPECT_TRUE(CompiledTemplate::compile(QStringLiteral("{0}ab"), QStringLiteral("t")));
}

TEST(CompiledTemplate, AppliesToTextsOfItsShape) {
    struct Case {
        const char* source;
        const char* target;
        const char* english;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"Rule {0} started", "Regel {0} gestartet", "Rule Night started",
         QStringLiteral("Regel Night gestartet")},
        {"Rule {0} started", "Regel {0} gestartet", "Rule   started", QStringLiteral("Regel   gestartet")},
        {"Rule {0} started", "Regel {0} gestartet", "Rule  started", std::nullopt},
        {"Rule {0} started", "Regel {0} gestartet", "Rule started", std::nullopt},
        {"Rule {0} started", "Regel {0} gestartet", "Rule X stopped", std::nullopt},
        {"Copy {0} to {1}", "{0} nach {1}", "Copy a to b to c", QStringLiteral("a nach b to c")},
        {"Copy {0} to {1}", "{1} <- {0}", "Copy a to b", QStringLiteral("b <- a")},
        {"Copy {0} to {1}", "{0} nach {1}", "Copy a to ", std::nullopt},
        {"Copy {0} to {1}", "{0} nach {1}", "Copy  to b", std::nullopt},
        {"{0} of {1}", "{0} von {1} ({0})", "3 of 5", QStringLiteral("3 von 5 (3)")},
        {"{0} left", "noch {0}", "5 min left", QStringLiteral("noch 5 min")},
        {"ab{0}ba", "x{0}", "aba", std::nullopt},
        // Run-time values that look like placeholders are inserted as they are.
        {"Renamed {0} to {1}", "{1} (vorher {0})", "Renamed {1} to B", QStringLiteral("B (vorher {1})")},
        {"Saved {0}", "{0} gespeichert", "Saved {0}", QStringLiteral("{0} gespeichert")},
        {"Open {0}", "{0} und {2} öffnen", "Open x", QStringLiteral("x und {2} öffnen")},
    };
    for (const Case& c : cases) {
        const auto compiled =
            CompiledTemplate::compile(QString::fromUtf8(c.source), QString::fromUtf8(c.target));
        ASSERT_TRUE(compiled) << c.source;
        EXPECT_EQ(compiled->apply(QString::fromUtf8(c.english)), c.expected)
            << c.source << " / " << c.english;
    }
}

TEST(LoadedLanguageCatalog, LooksUpStringsThenTheMostSpecificTemplate) {
    const LoadedLanguageCatalog catalog = LoadedLanguageCatalog::build(
        {{"Stop", "Stopp"}, {"Empty", ""}, {"menu.stop", "Anhalten"}, {"OK", "Gut"}},
        {{"Stop {0}", "{0} stoppen"},
         {"Stop {0} now", "{0} sofort stoppen"},
         {"{0} minutes", "{0} Minuten"},
         {"{0} sec", "{0} Sekunden"},
         {"Empty {0}", ""},
         {"{0}", "never"}});
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("Stop")), QStringLiteral("Stopp"));
    EXPECT_EQ(catalog.lookup(QStringLiteral("menu.stop"), QStringLiteral("Stop")),
              QStringLiteral("Anhalten"));
    EXPECT_EQ(catalog.lookup(QStringLiteral("missing.key"), QStringLiteral("Stop")), QStringLiteral("Stopp"));
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("Stop it now")), QStringLiteral("it sofort stoppen"));
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("Stop it")), QStringLiteral("it stoppen"));
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("25 minutes")), QStringLiteral("25 Minuten"));
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("25 sec")), QStringLiteral("25 Sekunden"));
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("Empty")), std::nullopt);
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("Empty box")), std::nullopt);
    EXPECT_EQ(catalog.lookup({}, QStringLiteral("OK")), QStringLiteral("Gut"));
    EXPECT_TRUE(LoadedLanguageCatalog::build({{"a", ""}}, {{"{0}", "x"}}).isEmpty());
}

}  // namespace
}  // namespace tavigo
