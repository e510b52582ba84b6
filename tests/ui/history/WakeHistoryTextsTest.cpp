#include <gtest/gtest.h>

#include <QTest>

#include "HistoryScreen.h"

namespace tavigo::testing {
namespace {

struct TextsCase {
    const char* name;
    QuorLanguage language;
    std::vector<WakeSessionHistoryEntry> history;
    QStringList screen;
    QStringList clearDialog;
};

void PrintTo(const TextsCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<WakeSessionHistoryEntry> twoSessions{
    finishedSession(2, 5400, QStringLiteral("Trigger: Office"), WakeEndReason::triggerDeactivated),
    finishedSession(3, 90, QStringLiteral("Manual"), WakeEndReason::durationElapsed),
};

class WakeHistoryTextsTest : public ::testing::TestWithParam<TextsCase> {};

TEST_P(WakeHistoryTextsTest, ScreenAndClearDialogShowTheTextsOfTheLanguage) {
    const TextsCase& c = GetParam();
    HistoryScreen screen(c.history);
    screen.rig.vm().setLanguage(c.language);
    EXPECT_EQ(visibleTexts(*screen.view), c.screen);

    if (!c.history.empty()) {
        QTest::mouseClick(screen.button(QStringLiteral("clearButton")), Qt::LeftButton);
        ASSERT_NE(screen.view->clearDialog(), nullptr);
        EXPECT_EQ(visibleTexts(*screen.view->clearDialog()), c.clearDialog);
        screen.view->clearDialog()->reject();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WakeHistoryTextsTest,
    ::testing::Values(
        TextsCase{"english",
                  QuorLanguage::en,
                  twoSessions,
                  {"Today Awake",
                   "0s",
                   "Last 7 Days",
                   "1h 32m",
                   "Total Sessions",
                   "2 (1 auto)",
                   "Longest Session",
                   "1h 30m",
                   "14-Day Awake Activity",
                   "All-time: 1h 32m",
                   "Session Log (2)",
                   "CSV",
                   "JSON",
                   "Clear",
                   "Trigger: Office",
                   "2/28/26 9:00 AM · Trigger conditions no longer match",
                   "1h 30m",
                   "Manual",
                   "2/27/26 9:00 AM · Timer finished — computer can sleep normally",
                   "2m"},
                  {"Clear all session history?", "Every finished session is deleted. This cannot be undone.",
                   "Cancel", "Clear"}},
        TextsCase{"turkish",
                  QuorLanguage::tr,
                  twoSessions,
                  {"Bugün Uyanık",
                   "0 sn",
                   "Son 7 Gün",
                   "1 sa 32 dk",
                   "Toplam Oturum",
                   "2 (1 auto)",
                   "En Uzun Oturum",
                   "1 sa 30 dk",
                   "14 Günlük Uyanıklık Grafiği",
                   "Tüm zamanlar: 1 sa 32 dk",
                   "Oturum Geçmişi (2)",
                   "CSV",
                   "JSON",
                   "Temizle",
                   "Trigger: Office",
                   "28.02.2026 09:00 · Tetikleyici koşulları artık sağlanmıyor",
                   "1 sa 30 dk",
                   "Manual",
                   "27.02.2026 09:00 · Süre doldu — bilgisayar artık normal uyuyabilir",
                   "2 dk"},
                  {"Tüm oturum geçmişi silinsin mi?",
                   "Tamamlanan tüm oturumlar silinir. Bu işlem geri alınamaz.", "Vazgeç", "Temizle"}},
        TextsCase{"english, empty",
                  QuorLanguage::en,
                  {},
                  {"Today Awake", "0s", "Last 7 Days", "0s", "Total Sessions", "0 (0 auto)",
                   "Longest Session", "0s", "14-Day Awake Activity", "All-time: 0s", "Session Log (0)", "CSV",
                   "JSON", "Clear", "Completed wake sessions will appear here automatically."},
                  {}},
        TextsCase{
            "turkish, empty",
            QuorLanguage::tr,
            {},
            {"Bugün Uyanık", "0 sn", "Son 7 Gün", "0 sn", "Toplam Oturum", "0 (0 auto)", "En Uzun Oturum",
             "0 sn", "14 Günlük Uyanıklık Grafiği", "Tüm zamanlar: 0 sn", "Oturum Geçmişi (0)", "CSV", "JSON",
             "Temizle", "Tamamlanan uyanıklık oturumları burada otomatik listelenir."},
            {}}));

}  // namespace
}  // namespace tavigo::testing
