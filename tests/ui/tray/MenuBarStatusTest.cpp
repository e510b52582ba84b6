#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "TrayRig.h"
#include "ui/tray/MenuBarStatusUIState.h"

namespace tavigo::testing {
namespace {

using Origin = WakeSessionOrigin;

// The closed-display guard comes up for a session that allows it (its activation runs on the held
// task runner).
void startGuardedSession(TrayRig& rig) {
    rig.vm().startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    rig.ui.controller.tasks->releaseAll();
}

TEST(MenuBarStatusTest, IdleShowsTheOutlinedSymbolAndStandbyWithTheRightClickHintOfTheSetting) {
    struct Case {
        MenuBarRightClickAction action;
        QuorLanguage language;
        QString toolTip;
    };
    const std::vector<Case> cases{
        {MenuBarRightClickAction::toggleAwake, QuorLanguage::en,
         "Tavigo · Standby · Right-click to wake now"},
        {MenuBarRightClickAction::toggleAwake, QuorLanguage::tr,
         "Tavigo · Beklemede · Hemen uyanık tutmak için sağ tık"},
        {MenuBarRightClickAction::contextMenu, QuorLanguage::en, "Tavigo · Standby · Right-click for menu"},
        {MenuBarRightClickAction::contextMenu, QuorLanguage::tr, "Tavigo · Beklemede · Menü için sağ tık"},
    };
    for (const Case& c : cases) {
        TrayRig rig;
        rig.ui.controller.writeSettings([&](WakeSettings& s) { s.menuBarRightClickAction = c.action; });
        auto& tray = rig.make();
        rig.vm().setLanguage(c.language);
        const MenuBarStatusUIState state = makeMenuBarStatusUIState(rig.vm());
        EXPECT_EQ(state.symbol, "cup.and.saucer");
        EXPECT_FALSE(state.awakeTone);
        EXPECT_FALSE(state.label);
        EXPECT_EQ(state.toolTip, c.toolTip);
        EXPECT_EQ(tray.trayIcon().toolTip(), c.toolTip) << "the icon follows the language";
    }
}

TEST(MenuBarStatusTest, TheLabelLeadsTheToolTipInBothLanguagesAndGoesWhilePausedByTheLock) {
    TrayRig rig;
    rig.ui.controller.writeSettings([](WakeSettings& s) { s.pauseSessionWhenScreenLocked = true; });
    auto& tray = rig.make();
    auto& vm = rig.vm();
    vm.startSession(WakeSessionMode::duration(45 * 60), WakePowerPolicy::fullAwake, Origin::manual());
    EXPECT_EQ(tray.trayIcon().toolTip(),
              "45m · Tavigo · Awake (45m · Display + System) · Right-click to stop");

    rig.ui.controller.advance(15 * 60);
    EXPECT_EQ(tray.trayIcon().toolTip(),
              "30m · Tavigo · Awake (45m · Display + System) · Right-click to stop")
        << "the countdown follows the clock";

    vm.setLanguage(QuorLanguage::tr);
    EXPECT_EQ(tray.trayIcon().toolTip(),
              "30m · Tavigo · Uyanık (45 dk · Ekran + Sistem) · Durdurmak için sağ tık");

    rig.ui.controller.screenLock->report(true);
    const MenuBarStatusUIState paused = makeMenuBarStatusUIState(vm);
    EXPECT_FALSE(paused.label);
    EXPECT_EQ(paused.symbol, "cup.and.saucer") << "paused by the lock is not awake";
    EXPECT_EQ(tray.trayIcon().toolTip(), "Tavigo · Beklemede · Hemen uyanık tutmak için sağ tık");

    rig.ui.controller.screenLock->report(false);
    vm.updateSettings([](WakeSettings& s) { s.showCountdownInMenuBar = false; });
    EXPECT_EQ(tray.trayIcon().toolTip(), "Tavigo · Uyanık (45 dk · Ekran + Sistem) · Durdurmak için sağ tık");
}

TEST(MenuBarStatusTest, TheToolTipNamesASystemOnlySessionAndTheClosedDisplayGuard) {
    TrayRig rig;
    rig.ui.controller.writeSettings([](WakeSettings& s) { s.defaultPolicy.allowClosedDisplayMode = true; });
    auto& tray = rig.make();
    rig.ui.controller.tasks->releaseAll();
    rig.vm().startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::systemOnlyDisplayMaySleep,
                          Origin::manual());
    EXPECT_EQ(tray.trayIcon().toolTip(),
              "∞ · Tavigo · Awake (Indefinitely · System Only) · Right-click to stop");

    startGuardedSession(rig);
    ASSERT_TRUE(rig.vm().isClamshellGuardActive());
    EXPECT_EQ(tray.trayIcon().toolTip(),
              "∞ · Tavigo · Awake (Indefinitely · CLOSED-DISPLAY (cancels on unplug)) · Right-click to stop");
    rig.vm().setLanguage(QuorLanguage::tr);
    EXPECT_EQ(tray.trayIcon().toolTip(),
              "∞ · Tavigo · Uyanık (Süresiz · KAPALI KAPAK (şarj çıkınca iptal)) · Durdurmak için sağ tık");
}

TEST(MenuBarStatusTest, TheIconIsDrawnInTheAwakeToneOfTheSessionAndInThePanelTextColourWhileIdle) {
    TrayRig rig;
    rig.ui.controller.writeSettings([](WakeSettings& s) {
        s.defaultPolicy.allowClosedDisplayMode = true;
        s.menuBarIconTheme = MenuBarIconTheme::flame;
    });
    auto& tray = rig.make();
    rig.ui.controller.tasks->releaseAll();
    const QColor panelText = QGuiApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), panelText);

    rig.vm().startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::fullAwake, Origin::manual());
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), QColor(255, 168, 92)) << "amber: the display is kept awake";
    rig.vm().startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::systemOnlyDisplayMaySleep,
                          Origin::manual());
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), QColor(92, 196, 255)) << "blue: the display may sleep";
    startGuardedSession(rig);
    ASSERT_TRUE(rig.vm().isClamshellGuardActive());
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), QColor(255, 99, 125)) << "red: the guard holds the lid";
    EXPECT_EQ(makeMenuBarStatusUIState(rig.vm()).symbol, "flame.fill");

    rig.vm().stopSession(WakeEndReason::manualStop);
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), panelText);
    EXPECT_EQ(makeMenuBarStatusUIState(rig.vm()).symbol, "flame");
}

TEST(MenuBarStatusTest, TheIdleIconFollowsAChangeOfTheApplicationPalette) {
    TrayRig rig;
    auto& tray = rig.make();
    const QPalette original = QGuiApplication::palette();
    QPalette light = original;
    light.setColor(QPalette::WindowText, QColor(250, 250, 240));
    QApplication::setPalette(light);
    const QColor drawn = drawnColor(tray.trayIcon().icon());
    QApplication::setPalette(original);
    EXPECT_EQ(drawn, QColor(250, 250, 240));
    EXPECT_EQ(drawnColor(tray.trayIcon().icon()), original.color(QPalette::WindowText));
}

}  // namespace
}  // namespace tavigo::testing
