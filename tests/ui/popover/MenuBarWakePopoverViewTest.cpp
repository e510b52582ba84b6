#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "UiRig.h"
#include "WidgetTexts.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorSwitch.h"
#include "kit/design/QuorSymbolView.h"
#include "ui/popover/MenuBarWakePopoverView.h"

namespace tavigo::testing {
namespace {

// A popover on a controller of fakes, counting what it asks of the app.
class PopoverRig {
  public:
    // Builds the controller from a state file with `settings` and `rules`, lets its start-up work
    // finish, and opens the popover on it.
    MenuBarWakePopoverView& open(
        const std::function<void(WakeSettings&)>& settings = [](WakeSettings&) {},
        std::vector<WakeTriggerRule> rules = {}) {
        ui.controller.writeSettings(settings, std::move(rules));
        ui.make();
        ui.controller.tasks->releaseAll();
        view = std::make_unique<MenuBarWakePopoverView>(
            ui.vm(), MenuBarWakeActions{[this] { ++studioOpenings; }, [this] { ++quits; }});
        view->show();
        return *view;
    }

    WakeStudioViewModel& vm() { return ui.vm(); }
    ControllerRig& controller() { return ui.controller; }

    template <class T = QWidget>
    T* child(const QString& name) const {
        T* found = view->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    bool shows(const QString& name) const { return child(name)->isVisibleTo(view.get()); }
    void click(const QString& name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    [[nodiscard]] QString status() const { return child<QLabel>(QStringLiteral("status"))->text(); }

    UiRig ui;
    std::unique_ptr<MenuBarWakePopoverView> view;
    int studioOpenings{};
    int quits{};
};

TEST(MenuBarWakePopoverViewTest, WithoutASessionThereIsNothingToExtendOrStop) {
    PopoverRig rig;
    rig.open();
    EXPECT_EQ(rig.status(), "Computer can sleep normally");
    EXPECT_FALSE(rig.shows(QStringLiteral("stopButton")));
    EXPECT_FALSE(rig.shows(QStringLiteral("origin")));
    EXPECT_EQ(rig.child<QLabel>(QStringLiteral("statePill"))->text(), "Idle");
    auto* main = rig.child<QuorButton>(QStringLiteral("mainButton"));
    EXPECT_EQ(main->symbol(), "cup.and.saucer.fill") << "the theme's awake symbol";
    EXPECT_EQ(main->toolTip(), "Toggle Keep-Awake (Ctrl+Alt+W)");

    rig.click(QStringLiteral("mainButton"));
    ASSERT_TRUE(rig.vm().activeSession()) << "the quick toggle starts a session";
    EXPECT_EQ(rig.vm().activeSession()->mode, WakeSessionMode::indefinitely());
    EXPECT_EQ(main->symbol(), "stop.fill");
    EXPECT_TRUE(rig.shows(QStringLiteral("stopButton")));
    EXPECT_EQ(rig.child<QLabel>(QStringLiteral("statePill"))->text(), "Awake");
    EXPECT_EQ(rig.child<QLabel>(QStringLiteral("origin"))->text(), "Manual");
    EXPECT_EQ(rig.status(), "Indefinitely") << "no planned end: the mode";
}

TEST(MenuBarWakePopoverViewTest, ARunningSessionCountsDownWithTheClockAndIsExtendedAndStoppedHere) {
    PopoverRig rig;
    rig.open();
    rig.click(QStringLiteral("preset1"));
    ASSERT_TRUE(rig.vm().activeSession());
    EXPECT_EQ(rig.vm().activeSession()->mode, WakeSessionMode::duration(1800));
    EXPECT_EQ(rig.status(), "30:00");
    EXPECT_TRUE(rig.shows(QStringLiteral("status")));
    EXPECT_TRUE(rig.view->findChildren<QuorSymbolView*>().front()->isVisibleTo(rig.view.get()))
        << "the clock symbol beside a countdown";

    rig.controller().advance(61);
    EXPECT_EQ(rig.status(), "28:59") << "the popover follows the clock";

    rig.click(QStringLiteral("stopButton"));
    EXPECT_FALSE(rig.vm().activeSession());
    EXPECT_EQ(rig.vm().history().front().endReason, WakeEndReason::manualStop);
    EXPECT_EQ(rig.status(), "Computer can sleep normally");
}

TEST(MenuBarWakePopoverViewTest, ExtendButtonsAddTheirTimeToTheRunningSession) {
    PopoverRig rig;
    rig.open();
    rig.vm().startSession(WakeSessionMode::duration(600), std::nullopt, WakeSessionOrigin::manual());
    const auto buttons = rig.view->findChildren<QuorButton*>();
    double expected = 600;
    for (const auto& [title, seconds] : {std::pair{"+15m", 900}, {"+30m", 1800}, {"+1h", 3600}}) {
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [title](QuorButton* button) { return button->text() == title; });
        ASSERT_NE(found, buttons.end()) << title;
        QTest::mouseClick(*found, Qt::LeftButton);
        expected += seconds;
        EXPECT_EQ(rig.vm().activeSession()->remainingSeconds(rig.vm().now()), expected) << title;
    }
    EXPECT_EQ(rig.status(), "01:55:00");
}

TEST(MenuBarWakePopoverViewTest, ADesktopHasNoClosedDisplayRowAndNoBatteryBadge) {
    PopoverRig rig;
    rig.controller().environment->machine.power = BatteryPowerState::noBattery();
    rig.open();
    EXPECT_FALSE(rig.shows(QStringLiteral("closedDisplayRow")));
    EXPECT_FALSE(rig.shows(QStringLiteral("batteryBadge")));
    EXPECT_FALSE(rig.view->state().closedDisplay);
    EXPECT_FALSE(rig.view->state().battery);
}

TEST(MenuBarWakePopoverViewTest, TheBatteryBadgeShowsTheChargeAndThePowerSource) {
    PopoverRig rig;
    rig.open();
    EXPECT_TRUE(rig.shows(QStringLiteral("batteryBadge")));
    EXPECT_EQ(rig.view->state().battery, (MenuBarWakeBatteryBadge{"100%", "bolt.fill"}));
    rig.controller().environment->machine.power.isPluggedIn = false;
    rig.controller().environment->machine.power.chargePercent = 54;
    rig.vm().handlePowerSourceChanged();
    EXPECT_EQ(rig.view->state().battery, (MenuBarWakeBatteryBadge{"54%", "battery.75percent"}));
    EXPECT_TRUE(visibleTexts(rig.view.get()).contains("54%"));
}

TEST(MenuBarWakePopoverViewTest, TurningTriggersOffEndsARuleSessionAtOnce) {
    PopoverRig rig;
    rig.open([](WakeSettings&) {}, {onChargerRule("Desk")});
    rig.vm().evaluateTriggersNow(rig.vm().now());
    ASSERT_TRUE(rig.vm().activeSession());
    EXPECT_EQ(rig.child<QLabel>(QStringLiteral("origin"))->text(), "Trigger: Desk");
    EXPECT_EQ(rig.view->state().triggersTitle, "Smart Triggers (1)");

    rig.click(QStringLiteral("triggersSwitch"));
    EXPECT_FALSE(rig.vm().activeSession()) << "ended without waiting for a tick";
    EXPECT_FALSE(rig.controller().storedState().settings.triggersEnabled);
    EXPECT_FALSE(rig.child<QuorSwitch>(QStringLiteral("triggersSwitch"))->isChecked());
}

TEST(MenuBarWakePopoverViewTest, TheDisplaySwitchWithoutASessionChangesOnlyTheDefaultPolicy) {
    PopoverRig rig;
    rig.open();
    rig.click(QStringLiteral("keepDisplaySwitch"));
    EXPECT_FALSE(rig.vm().activeSession()) << "no session starts";
    EXPECT_TRUE(rig.controller().power->applied.empty()) << "nothing is held";
    EXPECT_FALSE(rig.controller().storedState().settings.defaultPolicy.keepDisplayAwake);
    EXPECT_FALSE(rig.child<QuorSwitch>(QStringLiteral("keepDisplaySwitch"))->isChecked());

    rig.click(QStringLiteral("mainButton"));
    ASSERT_TRUE(rig.vm().activeSession());
    EXPECT_FALSE(rig.vm().activeSession()->policy.keepDisplayAwake) << "the next session uses it";
    rig.click(QStringLiteral("keepDisplaySwitch"));
    EXPECT_TRUE(rig.vm().activeSession()->policy.keepDisplayAwake) << "with a session: the session's policy";
    EXPECT_TRUE(rig.controller().power->held()->keepDisplayAwake);
}

TEST(MenuBarWakePopoverViewTest, FooterOpensTheStudioQuitsAndSleepsTheDisplay) {
    PopoverRig rig;
    rig.open();
    rig.click(QStringLiteral("openStudioButton"));
    EXPECT_EQ(rig.studioOpenings, 1);
    rig.click(QStringLiteral("quitButton"));
    EXPECT_EQ(rig.quits, 1);
    const auto buttons = rig.view->findChildren<QuorButton*>();
    const auto sleep = std::find_if(buttons.begin(), buttons.end(),
                                    [](QuorButton* button) { return button->symbol() == "moon.stars"; });
    ASSERT_NE(sleep, buttons.end());
    QTest::mouseClick(*sleep, Qt::LeftButton);
    rig.controller().advance(WakeStudioViewModel::displaySleepDelaySeconds);
    rig.controller().tasks->releaseAll();
    EXPECT_EQ(rig.controller().power->sleepDisplayCount, 1);
    EXPECT_FALSE(rig.vm().activeSession()->policy.keepDisplayAwake) << "the system stays awake";
}

// One situation of the closed-display row.
struct ClosedDisplayCase {
    const char* name;
    bool preference;
    bool pluggedIn;
    bool authorized;
    WakeThermalLevel thermal;
    // What happens after the popover opens: 'a' the user turns the switch on and the guard's start
    // is still running; 's' a session starts and the guard comes up; '-' nothing.
    char action;
    std::optional<QString> status;
    bool enabled;
};

TEST(MenuBarWakePopoverViewTest, TheClosedDisplayRowSaysWhatTheModeDoesAndWhenItCannotBeTurnedOn) {
    const auto nominal = WakeThermalLevel::nominal;
    const std::vector<ClosedDisplayCase> cases{
        {"starting", false, true, false, nominal, 'a', "Authorizing...", false},
        {"active", true, true, true, nominal, 's', "Active · Auto-cancels & sleeps if charger unplugs", true},
        {"preference on, plugged in", true, true, true, nominal, '-',
         "Remembered · Auto-enables when a session starts on AC", true},
        {"preference on, on battery", true, false, true, nominal, '-',
         "Remembered (Paused on battery) · Auto-enables on AC", true},
        {"off, on battery, not authorized", false, false, false, nominal, '-',
         "Plug in AC charger to enable (bag/heat safety)", false},
        {"off, on battery, authorized", false, false, true, nominal, '-',
         "Plug in AC charger to enable (bag/heat safety)", true},
        {"off, plugged in, authorized", false, true, true, nominal, '-',
         "Permission remembered · Instant toggle (no password)", true},
        {"off, plugged in, not authorized", false, true, false, nominal, '-', std::nullopt, true},
        {"off, too warm, not authorized", false, true, false, WakeThermalLevel::critical, '-', std::nullopt,
         false},
    };
    for (const ClosedDisplayCase& each : cases) {
        SCOPED_TRACE(each.name);
        PopoverRig rig;
        rig.controller().environment->machine.power.isPluggedIn = each.pluggedIn;
        rig.controller().environment->machine.thermalLevel = each.thermal;
        rig.controller().guard->status = each.authorized ? ClamshellAuthorizationStatus::authorized(2)
                                                         : ClamshellAuthorizationStatus::notAuthorized();
        rig.open([&each](WakeSettings& s) { s.defaultPolicy.allowClosedDisplayMode = each.preference; });
        if (each.action == 'a') {
            rig.click(QStringLiteral("closedDisplaySwitch"));
        } else if (each.action == 's') {
            rig.vm().startSession(WakeSessionMode::indefinitely(), std::nullopt, WakeSessionOrigin::manual());
            rig.controller().tasks->releaseAll();
        }
        ASSERT_TRUE(rig.view->state().closedDisplay);
        EXPECT_EQ(rig.view->state().closedDisplay->status, each.status);
        EXPECT_EQ(rig.shows(QStringLiteral("closedDisplayStatus")), each.status.has_value());
        EXPECT_EQ(rig.child<QuorSwitch>(QStringLiteral("closedDisplaySwitch"))->isEnabled(), each.enabled);
        EXPECT_EQ(rig.child<QuorSwitch>(QStringLiteral("closedDisplaySwitch"))->isChecked(),
                  rig.vm().isClamshellToggleOn());
    }
}

TEST(MenuBarWakePopoverViewTest, TheVisibleTextsInEnglishAndTurkish) {
    struct TextCase {
        const char* name;
        QuorLanguage language;
        bool running;
        QStringList texts;
    };
    const std::vector<TextCase> cases{
        {"idle, English",
         QuorLanguage::en,
         false,
         {"Tavigo", "Idle", "Computer can sleep normally", "Quick Session", "15 Minutes", "30 Minutes",
          "1 Hour", "2 Hours", "4 Hours", "Indefinitely", "Keep Display Awake",
          "Closed-Display Mode (AC Only)", "Permission remembered · Instant toggle (no password)",
          "Smart Triggers (0)", "100%", "Sleep Display", "Open Studio", "Quit",
          "Tip: Right-click icon to toggle · Alt+Right-click for menu"}},
        {"idle, Turkish",
         QuorLanguage::tr,
         false,
         {"Tavigo", "Pasif", "Bilgisayar normal uyuyabilir", "Hızlı Oturum", "15 Dakika", "30 Dakika",
          "1 Saat", "2 Saat", "4 Saat", "Süresiz", "Ekranı Uyanık Tut", "Kapalı Kapak Modu (Sadece Şarjda)",
          "Yetki hatırlandı · Parolasız tek tıkla açılır", "Akıllı Tetikleyiciler (0)", "100%", "Ekranı Uyut",
          "Stüdyoyu Aç", "Çıkış", "İpucu: Hemen aç/kapat için ikona sağ tık · Menü için Alt+Sağ tık"}},
        {"running, English, context menu",
         QuorLanguage::en,
         true,
         {"Tavigo",
          "Awake",
          "01:00:00",
          "Preset: 1 Hour",
          "+15m",
          "+30m",
          "+1h",
          "Stop",
          "Quick Session",
          "15 Minutes",
          "30 Minutes",
          "1 Hour",
          "2 Hours",
          "4 Hours",
          "Indefinitely",
          "Keep Display Awake",
          "Closed-Display Mode (AC Only)",
          "Permission remembered · Instant toggle (no password)",
          "Smart Triggers (0)",
          "100%",
          "Sleep Display",
          "Open Studio",
          "Quit",
          "Tip: Right-click icon for quick menu · Ctrl+Alt+W anywhere"}},
        {"running, Turkish, context menu",
         QuorLanguage::tr,
         true,
         {"Tavigo",
          "Uyanık",
          "01:00:00",
          "Preset: 1 Hour",
          "+15m",
          "+30m",
          "+1h",
          "Durdur",
          "Hızlı Oturum",
          "15 Dakika",
          "30 Dakika",
          "1 Saat",
          "2 Saat",
          "4 Saat",
          "Süresiz",
          "Ekranı Uyanık Tut",
          "Kapalı Kapak Modu (Sadece Şarjda)",
          "Yetki hatırlandı · Parolasız tek tıkla açılır",
          "Akıllı Tetikleyiciler (0)",
          "100%",
          "Ekranı Uyut",
          "Stüdyoyu Aç",
          "Çıkış",
          "İpucu: Hızlı menü için sağ tık · Her yerden Ctrl+Alt+W"}},
    };
    for (const TextCase& each : cases) {
        SCOPED_TRACE(each.name);
        PopoverRig rig;
        rig.open([&each](WakeSettings& s) {
            if (each.running) {
                s.menuBarRightClickAction = MenuBarRightClickAction::contextMenu;
            }
        });
        if (each.running) {
            rig.click(QStringLiteral("preset2"));
        }
        rig.vm().setLanguage(each.language);
        EXPECT_EQ(visibleTexts(rig.view.get()), each.texts);
    }
}

}  // namespace
}  // namespace tavigo::testing
