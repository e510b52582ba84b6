// A text the inventory misses has no catalog entry and shows in English whatever the language. Each
// tab of the studio, shown in English and then in German in the same state, must differ in every
// text but names, numbers and the few words German shares with English.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "../studio/StudioRig.h"
#include "WidgetTexts.h"

namespace tavigo::testing {
namespace {

// Texts that read the same in German: names, loanwords and diagnostic lines kept in every language.
const QSet<QString> sameInGerman{
    QStringLiteral("Wi-Fi"), QStringLiteral("Build"), QStringLiteral("Display + System"), QStringLiteral("System"),
    QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("INFO+"), QStringLiteral("WARN+"),
    QStringLiteral("ERROR"), QStringLiteral("Standby"), QStringLiteral("Audio"),
    QStringLiteral("Downloads ≥ 500 KB/s"), QStringLiteral("Lid-switch inhibitor: 0 (Normal)"),
};

// Whether a text has words of its own once the names, key names, URLs and units every language keeps
// are taken out.
bool hasWords(const QString& text) {
    static const QRegularExpression kept(
        QStringLiteral("Tavigo|Ctrl(\\+\\w+)+|tavigo://\\S+|[KM]B/s|\\bAC\\b|\\bCPU\\b|\\bauto\\)"));
    static const QRegularExpression words(QStringLiteral("[^\\W\\d_]{2,}"));
    return !sameInGerman.contains(text) && QString(text).remove(kept).contains(words);
}

QStringList textsOf(StudioRig& studio, WakeStudioTab tab, QuorLanguage language) {
    studio.vm().setLanguage(language);
    studio.vm().setSelectedTab(tab);
    QCoreApplication::processEvents();
    return visibleTexts(studio.view);
}

TEST(StudioTextsInGermanTest, EveryTabShowsNoEnglishTextInGerman) {
    StudioRig studio;
    for (const WakeStudioTab tab : {WakeStudioTab::dashboard, WakeStudioTab::triggers, WakeStudioTab::inspector,
                                    WakeStudioTab::history, WakeStudioTab::settings}) {
        const QStringList english = textsOf(studio, tab, QuorLanguage::en);
        const QStringList german = textsOf(studio, tab, QuorLanguage::de);
        ASSERT_EQ(english.size(), german.size()) << english.join(u'|').toStdString();
        QStringList untranslated;
        for (qsizetype index = 0; index < english.size(); ++index) {
            if (english[index] == german[index] && hasWords(english[index])) {
                untranslated << english[index];
            }
        }
        EXPECT_TRUE(untranslated.isEmpty()) << "tab " << static_cast<int>(tab) << ":\n"
                                            << untranslated.join(u'\n').toStdString();
    }
}

}  // namespace
}  // namespace tavigo::testing
