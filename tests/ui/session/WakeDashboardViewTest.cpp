#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "DashboardRig.h"

namespace tavigo::testing {
namespace {

TEST(WakeDashboardViewTest, SecondaryHeroButtonOffersTheOppositeOfTheQuickToggle) {
    DashboardRig indefiniteToggle([](WakeSettings& settings) { settings.defaultQuickDurationSeconds = 0; });
    std::vector<QuorButton*> buttons = indefiniteToggle.view->hero()->secondaryButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->text(), "1 Hour (1h)");
    EXPECT_EQ(buttons[0]->symbol(), "timer");
    buttons[0]->click();
    ASSERT_TRUE(indefiniteToggle.vm().activeSession());
    EXPECT_EQ(indefiniteToggle.vm().activeSession()->mode, WakeSessionMode::duration(3600));
    EXPECT_EQ(indefiniteToggle.vm().activeSession()->origin, WakeSessionOrigin::manual());

    DashboardRig halfHourToggle([](WakeSettings& settings) { settings.defaultQuickDurationSeconds = 1800; });
    buttons = halfHourToggle.view->hero()->secondaryButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->text(), "Indefinitely (∞)");
    buttons[0]->click();
    ASSERT_TRUE(halfHourToggle.vm().activeSession());
    EXPECT_EQ(halfHourToggle.vm().activeSession()->mode, WakeSessionMode::indefinitely());
}

TEST(WakeDashboardViewTest, RunningSessionOffersExtensionsAndStops) {
    DashboardRig dashboard;
    dashboard.vm().startSession(WakeSessionMode::duration(600), std::nullopt, WakeSessionOrigin::manual());
    const std::vector<QuorButton*> buttons = dashboard.view->hero()->secondaryButtons();
    ASSERT_EQ(buttons.size(), 3u);
    buttons[1]->click();
    EXPECT_EQ(*dashboard.vm().activeSession()->endsAt,
              dashboard.vm().activeSession()->startedAt.addSecs(600 + 1800));
    QuorButton* main = dashboard.view->hero()->mainButton();
    EXPECT_EQ(main->text(), "Stop Session");
    dashboard.rig.controller.advance(1);
    main->click();
    EXPECT_FALSE(dashboard.vm().activeSession());
    EXPECT_EQ(main->text(), "Wake Now");
}

TEST(WakeDashboardViewTest, QuickPresetButtonStartsItsPresetAndShowsSelected) {
    DashboardRig dashboard;
    const std::vector<QuorButton*> presets = dashboard.view->hero()->presetButtons();
    ASSERT_EQ(presets.size(), dashboard.vm().quickPresets().size());
    presets[1]->click();
    ASSERT_TRUE(dashboard.vm().activeSession());
    EXPECT_EQ(dashboard.vm().activeSession()->mode, dashboard.vm().quickPresets()[1].mode);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dashboard.view->hero()->presetButtons()[1]->isActive());
    EXPECT_FALSE(dashboard.view->hero()->presetButtons()[0]->isActive());
}

TEST(WakeDashboardViewTest, DurationBuilderRefusesZeroAndStartsFiveMinutes) {
    DashboardRig dashboard;
    WakeSessionBuilderCard& builder = dashboard.builder();
    builder.hoursBox()->setValue(0);
    builder.minutesBox()->setValue(0);
    builder.startButton(CustomModeSelection::duration)->click();
    EXPECT_FALSE(dashboard.vm().activeSession());
    EXPECT_EQ(dashboard.toast(), "Choose at least 1 minute");
    EXPECT_TRUE(dashboard.vm().toastIsError());

    builder.minutesBox()->stepUp();
    builder.startButton(CustomModeSelection::duration)->click();
    ASSERT_TRUE(dashboard.vm().activeSession());
    EXPECT_EQ(dashboard.vm().activeSession()->mode, WakeSessionMode::duration(300));
}

TEST(WakeDashboardViewTest, StepperAndSliderRangesAndSteps) {
    DashboardRig dashboard;
    WakeSessionBuilderCard& builder = dashboard.builder();
    struct Stepper {
        QSpinBox* box;
        int minimum, maximum, step, value;
    };
    for (const Stepper& s :
         {Stepper{builder.hoursBox(), 0, 48, 1, 1}, Stepper{builder.minutesBox(), 0, 55, 5, 30},
          Stepper{builder.batteryBox(), 10, 90, 5, 25}}) {
        EXPECT_EQ(s.box->minimum(), s.minimum);
        EXPECT_EQ(s.box->maximum(), s.maximum);
        EXPECT_EQ(s.box->singleStep(), s.step);
        EXPECT_EQ(s.box->value(), s.value);
    }
    builder.minutesBox()->setValue(55);
    builder.minutesBox()->stepUp();
    EXPECT_EQ(builder.uiState().customMinutes, 55);

    QSlider* grace = builder.graceSlider();
    EXPECT_EQ(grace->minimum(), 10);
    EXPECT_EQ(grace->maximum(), 300);
    EXPECT_EQ(grace->singleStep(), 10);
    EXPECT_EQ(grace->width(), 150);
    grace->setValue(44);
    EXPECT_EQ(grace->value(), 40) << "a drag lands on a whole step";
    EXPECT_EQ(builder.uiState().fileIdleGraceSeconds, 40);
    EXPECT_EQ(builder.graceLabel()->text(), "Settle timeout: 40s");
    grace->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(builder.uiState().fileIdleGraceSeconds, 50);
}

TEST(WakeDashboardViewTest, WhileFileTrimsThePathAndRefusesABlankOne) {
    DashboardRig dashboard;
    WakeSessionBuilderCard& builder = dashboard.builder();
    builder.pill(CustomModeSelection::whileFile)->click();
    EXPECT_EQ(builder.uiState().selectedBuilderMode, CustomModeSelection::whileFile);
    EXPECT_TRUE(builder.pathField()->isVisibleTo(dashboard.view));
    QTest::keyClicks(builder.pathField(), "   ");
    builder.startButton(CustomModeSelection::whileFile)->click();
    EXPECT_EQ(dashboard.toast(), "Choose a file first");
    EXPECT_FALSE(dashboard.vm().activeSession());

    const QString path = dashboard.rig.controller.path("home.tar");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    builder.pathField()->setText("  " + path + " \n");
    builder.startButton(CustomModeSelection::whileFile)->click();
    ASSERT_TRUE(dashboard.vm().activeSession());
    EXPECT_EQ(dashboard.vm().activeSession()->mode, WakeSessionMode::whileFileActive(path, 30));
}

TEST(WakeDashboardViewTest, ChooseFileAsksTheHookForOneExistingFile) {
    DashboardRig dashboard;
    WakeSessionBuilderCard& builder = dashboard.builder();
    builder.pill(CustomModeSelection::whileFile)->click();
    builder.pathField()->setText("/kept");
    builder.chooseFileButton()->click();
    EXPECT_EQ(dashboard.rig.files.openTitles, QStringList{"Choose File"});
    EXPECT_EQ(builder.pathField()->text(), "/kept") << "a cancelled dialog keeps the path";

    dashboard.rig.files.answer(QStringLiteral("/home/me/Videos/render.mkv"));
    builder.chooseFileButton()->click();
    EXPECT_EQ(builder.pathField()->text(), "/home/me/Videos/render.mkv");
    EXPECT_EQ(builder.uiState().watchedFilePath, "/home/me/Videos/render.mkv");
}

TEST(WakeDashboardViewTest, AnAppThatHasQuitIsRefused) {
    DashboardRig dashboard({}, [](SystemEnvironmentSnapshot& machine) {
        machine.runningApps = {{"org.gnome.Builder", "Builder", 10, false},
                               {"org.kde.kdenlive", "Kdenlive", 11, false}};
    });
    WakeSessionBuilderCard& builder = dashboard.builder();
    builder.pill(CustomModeSelection::whileApp)->click();
    QComboBox* picker = builder.appPicker();
    ASSERT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->itemText(0), "Select an app...");
    picker->activated(2);
    EXPECT_EQ(builder.uiState().selectedAppBundleID, "org.kde.kdenlive");

    dashboard.rig.controller.environment->machine.runningApps.pop_back();
    builder.refreshAppsButton()->click();
    EXPECT_EQ(picker->count(), 2) << "the refresh samples the machine again";
    builder.startButton(CustomModeSelection::whileApp)->click();
    EXPECT_EQ(dashboard.toast(), "Please select a running app");
    EXPECT_FALSE(dashboard.vm().activeSession());

    picker->activated(1);
    builder.startButton(CustomModeSelection::whileApp)->click();
    ASSERT_TRUE(dashboard.vm().activeSession());
    EXPECT_EQ(dashboard.vm().activeSession()->mode,
              WakeSessionMode::whileAppRunning("org.gnome.Builder", "Builder"));
}

TEST(WakeDashboardViewTest, ATickMovesOnlyTheCountdownAndTheRing) {
    DashboardRig dashboard;
    dashboard.vm().startSession(WakeSessionMode::duration(3600), std::nullopt, WakeSessionOrigin::manual());
    WakeHeroCard* hero = dashboard.view->hero();
    EXPECT_EQ(hero->headlineLabel()->text(), "01:00:00");
    EXPECT_EQ(hero->ring()->arcLength(), 1.0);
    const std::vector<QuorButton*> before = hero->secondaryButtons();
    QLabel* subtitle = hero->findChild<QLabel*>("subtitle");
    const QString subtitleText = subtitle->text();

    dashboard.rig.controller.advance(900);
    dashboard.vm().performTick();

    EXPECT_EQ(hero->headlineLabel()->text(), "45:00");
    EXPECT_DOUBLE_EQ(*hero->ring()->arcLength(), 0.75);
    EXPECT_EQ(hero->secondaryButtons(), before) << "the buttons are not made again";
    EXPECT_EQ(subtitle->text(), subtitleText);
    QTRY_COMPARE(hero->ring()->drawnArcLength(), 0.75);
}

TEST(WakeDashboardViewTest, PolicySwitchesChangeTheEffectivePolicy) {
    DashboardRig dashboard;
    WakePolicyCard* policy = dashboard.view->policy();
    EXPECT_FALSE(policy->policySwitch(2)->isChecked());
    policy->policySwitch(2)->click();
    EXPECT_TRUE(dashboard.vm().settings().defaultPolicy.preventScreensaver)
        << "no session: the default policy";

    dashboard.vm().startSession(WakeSessionMode::duration(600), std::nullopt, WakeSessionOrigin::manual());
    policy->policySwitch(0)->click();
    EXPECT_FALSE(dashboard.vm().activeSession()->policy.keepDisplayAwake);
    EXPECT_FALSE(policy->policySwitch(0)->isChecked());
}

TEST(WakeDashboardViewTest, ClosedDisplayRowOnlyWithABatteryAndDisabledByItsRules) {
    DashboardRig desktop(
        {}, [](SystemEnvironmentSnapshot& machine) { machine.power = BatteryPowerState::noBattery(); });
    EXPECT_FALSE(desktop.view->policy()->closedDisplayRow()->isVisibleTo(desktop.view));

    DashboardRig laptop({}, [](SystemEnvironmentSnapshot& machine) { machine.power.isPluggedIn = false; });
    laptop.rig.controller.guard->status = ClamshellAuthorizationStatus::notAuthorized();
    laptop.vm().refreshClamshellAuthorizationStatus();
    laptop.rig.controller.tasks->releaseAll();
    WakePolicyCard* policy = laptop.view->policy();
    EXPECT_TRUE(policy->closedDisplayRow()->isVisibleTo(laptop.view));
    EXPECT_EQ(policy->closedDisplaySubtitle()->text(), "Locked on battery (connect AC charger to enable)");
    EXPECT_FALSE(policy->closedDisplaySwitch()->isEnabled()) << "on battery, off and not authorized";

    laptop.rig.controller.guard->status = ClamshellAuthorizationStatus::authorized(2);
    laptop.vm().refreshClamshellAuthorizationStatus();
    laptop.rig.controller.tasks->releaseAll();
    EXPECT_TRUE(policy->closedDisplaySwitch()->isEnabled());
}

}  // namespace
}  // namespace tavigo::testing
