#include <gtest/gtest.h>

#include "ControllerRig.h"
#include "controller/WakeStudioTexts.h"

namespace tavigo::testing {
namespace {

TEST(WakeStudioTextsTest, ModesAreNamedInEnglishAndTurkish) {
    struct Case {
        WakeSessionMode mode;
        QString english;
        QString turkish;
    };
    const std::vector<Case> cases{
        {WakeSessionMode::duration(5400), "1h 30m", "1 sa 30 dk"},
        {WakeSessionMode::untilTime(7, 5), "Until 07:05", "07:05'a kadar"},
        {WakeSessionMode::whileAppRunning("org.example.Editor", "Editor"), "While Editor runs",
         "Editor açıkken"},
        {WakeSessionMode::whileFileActive("/home/ada/render/frame.exr", 30), "While frame.exr updates",
         "frame.exr güncellenirken"},
        {WakeSessionMode::untilBatteryPercent(20), "Until battery ≤ 20%", "Pil ≤ %20 olana kadar"},
        {WakeSessionMode::indefinitely(), "Indefinitely", "Süresiz"},
        {WakeSessionMode::whileProcessRunning(4242, "sleep 600"), "While sleep 600 runs",
         "sleep 600 çalışırken"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describeMode(c.mode, QuorLanguage::en), c.english);
        EXPECT_EQ(describeMode(c.mode, QuorLanguage::tr), c.turkish);
    }
}

TEST(WakeStudioTextsTest, EveryEndReasonHasItsOwnTextInBothLanguages) {
    QSet<QString> english;
    QSet<QString> turkish;
    for (WakeEndReason reason : allCases<WakeEndReason>()) {
        english.insert(describeEndReason(reason, QuorLanguage::en));
        turkish.insert(describeEndReason(reason, QuorLanguage::tr));
    }
    EXPECT_EQ(english.size(), int(allCases<WakeEndReason>().size()));
    EXPECT_EQ(turkish.size(), int(allCases<WakeEndReason>().size()));
    EXPECT_FALSE(english.contains(QString()));
    EXPECT_EQ(describeEndReason(WakeEndReason::durationElapsed, QuorLanguage::tr),
              QStringLiteral("Süre doldu — bilgisayar artık normal uyuyabilir"));
}

}  // namespace
}  // namespace tavigo::testing
