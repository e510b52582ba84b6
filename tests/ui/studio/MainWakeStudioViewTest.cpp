#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>

#include "StudioRig.h"
#include "kit/design/QuorVersionBadgeButton.h"
#include "ui/session/WakeDashboardView.h"

namespace tavigo::testing {
namespace {

QStringList tabTitles(WakeStudioHeaderRow& row) {
    QStringList titles;
    for (const WakeStudioTab tab :
         {WakeStudioTab::dashboard, WakeStudioTab::triggers, WakeStudioTab::inspector, WakeStudioTab::history,
          WakeStudioTab::settings}) {
        titles << row.tabButton(tab)->text();
    }
    return titles;
}

TEST(MainWakeStudioViewTest, SwitchingTheLanguageRedrawsEveryHeaderTextAtOnce) {
    StudioRig studio;
    WakeStudioHeaderRow& row = studio.row();
    EXPECT_EQ(tabTitles(row), (QStringList{"Session", "Triggers", "Inspector", "History", "Settings"}));
    EXPECT_EQ(row.subtitleLabel()->text(), "Smart Keep-Awake");
    EXPECT_EQ(row.keepAwakeButton()->text(), "Keep Awake");
    EXPECT_EQ(row.sleepDisplayButton()->toolTip(),
              "Turn off display now while keeping the system awake (Ctrl+Alt+Shift+D)");

    studio.vm().setLanguage(QuorLanguage::tr);

    EXPECT_EQ(tabTitles(row), (QStringList{"Oturum", "Tetikleyiciler", "İnceleyici", "Geçmiş", "Ayarlar"}));
    EXPECT_EQ(row.subtitleLabel()->text(), "Akıllı Uyku Engelleyici");
    EXPECT_EQ(row.sleepDisplayButton()->accessibleName(), "Ekranı Uyut");
    EXPECT_EQ(row.sleepDisplayButton()->toolTip(),
              "Ekranı hemen kapat, sistem uyanık kalsın (Ctrl+Alt+Shift+D)");
    EXPECT_EQ(row.keepAwakeButton()->text(), "Uyanık Tut");
    EXPECT_EQ(row.keepAwakeButton()->toolTip(), "Uyanık tutmayı aç/kapat (Ctrl+Alt+W)");
    EXPECT_EQ(studio.header->windowButton(QuorWindowButton::close)->accessibleName(), "Pencereyi Kapat");
    EXPECT_TRUE(row.versionBadge()->toolTip().startsWith("Sürüm "))
        << row.versionBadge()->toolTip().toStdString();
}

TEST(MainWakeStudioViewTest, ANarrowWindowTakesTitlesFromTheLeastNeededButtonsFirst) {
    StudioRig studio;
    WakeStudioHeaderRow& row = studio.row();
    studio.window.resize(1400, 680);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.sleepDisplayButton()->text(), "Sleep Display");
    EXPECT_EQ(tabTitles(row), (QStringList{"Session", "Triggers", "Inspector", "History", "Settings"}));

    studio.window.resize(1080, 680);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.sleepDisplayButton()->text(), "");
    EXPECT_EQ(row.sleepDisplayButton()->accessibleName(), "Sleep Display");
    EXPECT_EQ(row.keepAwakeButton()->text(), "Keep Awake");
    EXPECT_EQ(tabTitles(row), (QStringList{"Session", "Triggers", "Inspector", "History", "Settings"}));

    studio.vm().setLanguage(QuorLanguage::hi);
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(row.tabButton(WakeStudioTab::history)->text(), "");
    EXPECT_EQ(row.tabButton(WakeStudioTab::history)->toolTip(), row.tabButton(WakeStudioTab::history)->accessibleName());
    EXPECT_FALSE(row.tabButton(WakeStudioTab::dashboard)->text().isEmpty());
    EXPECT_LE(studio.window.minimumSizeHint().width(), 1080);
}

TEST(MainWakeStudioViewTest, ARightToLeftLanguageMirrorsTheHeaderAndTheScreens) {
    StudioRig studio;
    studio.vm().setLanguage(QuorLanguage::ar);
    EXPECT_EQ(studio.view->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(studio.row().layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(studio.view->currentScreen()->layoutDirection(), Qt::RightToLeft);
    studio.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(studio.row().tabButton(WakeStudioTab::history)->layoutDirection(), Qt::LeftToRight);
}

TEST(MainWakeStudioViewTest, TheVersionBadgeShowsTheVersionWithoutTheBuild) {
    StudioRig studio;
    QuorVersionBadgeButton* badge = studio.row().versionBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->accessibleName(), QuorAppVersion::current().tag());
    EXPECT_TRUE(badge->isVisibleTo(&studio.window));
}

TEST(MainWakeStudioViewTest, WithoutAFeedbackPageTheHeaderHasNoFeedbackButton) {
    StudioRig studio;
    ASSERT_NE(studio.row().feedbackButton(), nullptr);
    EXPECT_FALSE(studio.row().feedbackButton()->isVisibleTo(&studio.window));
    studio.vm().setLanguage(QuorLanguage::tr);
    EXPECT_FALSE(studio.row().feedbackButton()->isVisibleTo(&studio.window)) << "nor in another language";
}

TEST(MainWakeStudioViewTest, TheFeedbackButtonBesideTheBadgeOpensTheFeedbackPageInTheInterfaceLanguage) {
    QList<QUrl> opened;
    StudioRig studio([](WakeSettings&) {}, {.page = QStringLiteral("https://kelvane.example/feedback"),
                                            .open = [&opened](const QUrl& url) { opened << url; }});
    QuorFeedbackButton* button = studio.row().feedbackButton();
    ASSERT_TRUE(button->isVisibleTo(&studio.window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect badge = studio.row().versionBadge()->geometry();
    EXPECT_EQ(button->parentWidget(), studio.row().versionBadge()->parentWidget());
    EXPECT_EQ(button->geometry().left() - badge.right() - 1, 5) << "5 pixels right of the badge";
    EXPECT_EQ(button->toolTip(), "Send Feedback & Ideas…");
    button->click();

    studio.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(button->toolTip(), "Geri Bildirim & Fikir Gönder…");
    EXPECT_EQ(button->accessibleName(), "Geri Bildirim & Fikir Gönder…");
    button->click();

    const QString page =
        "https://kelvane.example/feedback?app=Tavigo&version=" + QuorAppVersion::current().shortVersion +
        "&kind=feature&language=";
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(page + "en"), QUrl(page + "tr")}));
}

TEST(MainWakeStudioViewTest, TabButtonsSelectTheTabAndItsScreen) {
    StudioRig studio;
    EXPECT_NE(qobject_cast<WakeDashboardView*>(studio.view->currentScreen()), nullptr);
    EXPECT_TRUE(studio.row().tabButton(WakeStudioTab::dashboard)->isActive());

    studio.row().tabButton(WakeStudioTab::history)->click();

    EXPECT_EQ(studio.vm().selectedTab(), WakeStudioTab::history);
    EXPECT_EQ(studio.view->currentScreen(), studio.view->screen(WakeStudioTab::history));
    EXPECT_TRUE(studio.row().tabButton(WakeStudioTab::history)->isActive());
    EXPECT_FALSE(studio.row().tabButton(WakeStudioTab::dashboard)->isActive());
}

TEST(MainWakeStudioViewTest, HeaderButtonsToggleTheSessionAndSleepTheDisplay) {
    StudioRig studio;
    studio.row().keepAwakeButton()->click();
    ASSERT_TRUE(studio.vm().activeSession());
    EXPECT_EQ(studio.row().keepAwakeButton()->text(), "Turn Off");
    EXPECT_EQ(studio.row().keepAwakeButton()->symbol(), "stop.fill");

    studio.rig.controller.advance(1);
    studio.row().keepAwakeButton()->click();
    EXPECT_FALSE(studio.vm().activeSession());
    EXPECT_EQ(studio.row().keepAwakeButton()->symbol(), "bolt.fill");

    studio.row().sleepDisplayButton()->click();
    studio.rig.controller.advance(1);
    studio.rig.controller.tasks->releaseAll();
    EXPECT_EQ(studio.rig.controller.power->sleepDisplayCount, 1);
}

TEST(MainWakeStudioViewTest, TheLockBannerShowsOnlyWhileASessionIsPaused) {
    StudioRig studio([](WakeSettings& settings) { settings.pauseSessionWhenScreenLocked = true; });
    studio.rig.controller.screenLock->report(true);
    EXPECT_FALSE(studio.view->pausedBanner()->isVisibleTo(studio.view)) << "no session, no banner";

    studio.vm().toggleQuickAwake();
    ASSERT_TRUE(studio.view->pausedBanner()->isVisibleTo(studio.view));
    EXPECT_TRUE(studio.view->pausedBanner()->findChild<QLabel*>()->text().startsWith("Screen is locked — "));

    studio.rig.controller.screenLock->report(false);
    EXPECT_FALSE(studio.view->pausedBanner()->isVisibleTo(studio.view));
}

TEST(MainWakeStudioViewTest, ASecondToastReplacesTheFirstWithoutAGap) {
    StudioRig studio;
    WakeToastOverlay* toast = studio.view->toast();
    EXPECT_FALSE(toast->isVisible());

    studio.vm().showToast("First", false);
    QTRY_COMPARE(toast->presence(), 1.0);
    EXPECT_TRUE(toast->isVisible());
    studio.rig.controller.advance(2);

    studio.vm().showToast("Second", true);
    EXPECT_EQ(toast->banner()->message(), "Second");
    EXPECT_TRUE(toast->banner()->isError());
    EXPECT_EQ(toast->presence(), 1.0) << "the toast stays up while its text changes";

    studio.rig.controller.advance(2);
    EXPECT_TRUE(toast->isPresenting()) << "the second toast gets its own 3.2 s";
    studio.rig.controller.advance(1.3);
    EXPECT_FALSE(toast->isPresenting());
    QTRY_VERIFY(!toast->isVisible());
    EXPECT_EQ(toast->presence(), 0.0);
}

}  // namespace
}  // namespace tavigo::testing
