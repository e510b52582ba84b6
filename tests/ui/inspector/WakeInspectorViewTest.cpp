#include <gtest/gtest.h>

#include <QSlider>
#include <QTest>

#include "InspectorScreen.h"
#include "kit/design/QuorSwitch.h"
#include "ui/inspector/WakeInspectorVolumeRowView.h"

namespace tavigo::testing {
namespace {

SystemAssertionEntry entry(qint32 pid, const QString& process, const QString& type, const QString& name,
                           bool display, bool system, bool own = false) {
    return SystemAssertionEntry::make(pid, process, type, name, display, system, own);
}

std::vector<SystemAssertionEntry> someInhibitors() {
    return {
        entry(900, QStringLiteral("firefox"), QStringLiteral("idle"), QStringLiteral("Playing video"), true,
              false),
        entry(4242, QStringLiteral("tavigo"), QStringLiteral("sleep:idle"),
              QStringLiteral("Tavigo active keep-awake session"), true, true, true),
        entry(77, QStringLiteral("gsd-power"), QStringLiteral("handle-lid-switch"),
              QStringLiteral("External monitor attached or configuration changed recently"), false, true)};
}

MountedVolumeInfo volume(const QString& name, const QString& path) {
    return {name, path, true, 1000, 500};
}

QStringList processNames(const WakeInspectorUIState& state) {
    QStringList names;
    for (const WakeInspectorAssertionRow& row : state.assertions) {
        names << row.processName;
    }
    return names;
}

TEST(WakeInspectorFilterTest, MatchesProcessNameInhibitorNameOrTypeWithoutCase) {
    struct Case {
        QString query;
        QStringList shown;
    };
    const std::vector<Case> cases{
        {QString(), {"firefox", "tavigo", "gsd-power"}},
        {QStringLiteral("   "), {"firefox", "tavigo", "gsd-power"}},
        {QStringLiteral("fire"), {"firefox"}},
        {QStringLiteral("VIDEO"), {"firefox"}},
        {QStringLiteral("lid-switch"), {"gsd-power"}},
        {QStringLiteral("idle"), {"firefox", "tavigo"}},
        {QStringLiteral("  Tavigo  "), {"tavigo"}},
        {QStringLiteral("no such"), {}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        for (const SystemAssertionEntry& each : filterSystemAssertions(someInhibitors(), c.query)) {
            shown << each.processName;
        }
        EXPECT_EQ(shown, c.shown) << c.query.toStdString();
    }
}

TEST(WakeInspectorViewTest, EachShowingRefreshesTheList) {
    InspectorScreen screen;
    WakeInspectorView& view = screen.show();
    const int fetchesAfterFirstShow = screen.rig.controller.assertions->fetchCount;
    EXPECT_TRUE(screen.shows(QStringLiteral("No processes are currently blocking sleep.")));

    screen.rig.controller.assertions->entries = someInhibitors();
    view.hide();
    view.show();
    EXPECT_EQ(screen.rig.controller.assertions->fetchCount, fetchesAfterFirstShow + 1);
    EXPECT_EQ(processNames(view.state()), (QStringList{"firefox", "tavigo", "gsd-power"}));
    EXPECT_EQ(view.state().assertionsCount, QStringLiteral("3"));
    EXPECT_FALSE(screen.shows(QStringLiteral("No processes are currently blocking sleep.")));
}

TEST(WakeInspectorViewTest, AFilterInCapitalsWithBlanksShowsWhatItsTrimmedLowerCaseShows) {
    InspectorScreen screen;
    screen.rig.controller.assertions->entries = someInhibitors();
    WakeInspectorView& view = screen.show();
    auto* filter = view.findChild<QLineEdit*>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->width(), WakeInspectorView::filterWidth);

    QTest::keyClicks(filter, QStringLiteral("  VIDEO "));
    const std::vector<WakeInspectorAssertionRow> capitals = view.state().assertions;
    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("video"));
    EXPECT_EQ(view.state().assertions, capitals);
    EXPECT_EQ(processNames(view.state()), QStringList{"firefox"});
    EXPECT_EQ(view.state().assertionsCount, QStringLiteral("1"));
    EXPECT_TRUE(screen.shows(QStringLiteral("Playing video")));
    EXPECT_FALSE(screen.shows(QStringLiteral("Tavigo active keep-awake session")));
}

TEST(WakeInspectorViewTest, RowsCarryTheirMarkAndBadges) {
    InspectorScreen screen;
    screen.rig.controller.assertions->entries = someInhibitors();
    const WakeInspectorUIState& state = screen.show().state();
    ASSERT_EQ(state.assertions.size(), 3U);
    EXPECT_EQ(state.assertions[0].symbol, QStringLiteral("app.fill"));
    EXPECT_EQ(state.assertions[0].pidText, QStringLiteral("PID 900"));
    EXPECT_EQ(state.assertions[0].displayBadge, QStringLiteral("Display"));
    EXPECT_EQ(state.assertions[0].systemBadge, std::nullopt);
    EXPECT_EQ(state.assertions[1].symbol, QStringLiteral("cup.and.saucer.fill"));
    EXPECT_EQ(state.assertions[1].systemBadge, QStringLiteral("System"));
    EXPECT_EQ(state.assertions[2].displayBadge, std::nullopt);
}

TEST(WakeInspectorViewTest, WithoutVolumesTheKeepAliveControlsStillWork) {
    InspectorScreen screen;
    WakeInspectorView& view = screen.show();
    EXPECT_TRUE(screen.shows(QStringLiteral("No external drives currently mounted.")));
    EXPECT_TRUE(view.findChildren<WakeInspectorVolumeRowView*>().isEmpty());

    auto* toggle = view.findChild<QuorSwitch*>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isEnabled());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(screen.rig.controller.storedState().settings.diskKeepAlive.isEnabled);

    QSlider* interval = view.findChildren<QSlider*>().first();
    ASSERT_TRUE(interval->isEnabled());
    interval->setValue(interval->minimum());
    EXPECT_EQ(screen.rig.controller.storedState().settings.diskKeepAlive.intervalSeconds, 15);
    interval->setValue(interval->maximum());
    EXPECT_EQ(screen.rig.controller.storedState().settings.diskKeepAlive.intervalSeconds, 180);
    interval->setValue(interval->maximum() - 1);
    EXPECT_EQ(screen.rig.controller.storedState().settings.diskKeepAlive.intervalSeconds, 165);
    EXPECT_TRUE(screen.shows(QStringLiteral("Interval: 165s")));
}

TEST(WakeInspectorViewTest, VolumeRowsToggleTheSelectionAndPulsesAreCounted) {
    InspectorScreen screen;
    screen.rig.controller.environment->machine.mountedExternalVolumes = {
        volume(QStringLiteral("Backup"), QStringLiteral("/media/u/Backup")),
        volume(QStringLiteral("Photos"), QStringLiteral("/media/u/Photos"))};
    WakeInspectorView& view = screen.show();
    QList<WakeInspectorVolumeRowView*> rows = view.findChildren<WakeInspectorVolumeRowView*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(screen.shows(QStringLiteral("No external drives currently mounted.")));
    EXPECT_FALSE(view.state().totalPulses) << "nothing pulsed yet";

    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(screen.rig.vm().settings().diskKeepAlive.selectedVolumePaths, QStringList{"/media/u/Photos"});
    EXPECT_EQ(view.state().volumes[1].symbol, QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(view.state().volumes[0].symbol, QStringLiteral("circle"));

    QTest::mouseClick(screen.button(QStringLiteral("Pulse Now")), Qt::LeftButton);
    EXPECT_EQ(screen.rig.controller.power->pulsed, std::vector<QStringList>{QStringList{"/media/u/Photos"}});
    EXPECT_TRUE(screen.shows(QStringLiteral("Total pulses: 1")));

    rows = view.findChildren<WakeInspectorVolumeRowView*>();
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_TRUE(screen.rig.vm().settings().diskKeepAlive.selectedVolumePaths.isEmpty());
}

TEST(WakeInspectorViewTest, TheNudgeWarningShowsOnlyForTheNudgeWithoutPointerInput) {
    for (const ActivityPulseMode mode : {ActivityPulseMode::off, ActivityPulseMode::iokitUserActivity,
                                         ActivityPulseMode::microCursorJiggle}) {
        InspectorScreen screen;
        screen.rig.controller.writeSettings(
            [mode](WakeSettings& settings) { settings.activityPulseMode = mode; });
        screen.show();
        const bool warns = mode == ActivityPulseMode::microCursorJiggle;
        EXPECT_EQ(screen.button(QStringLiteral("Check Again")) != nullptr, warns);
        EXPECT_EQ(screen.shows(QStringLiteral("Idle threshold: 60s")), mode != ActivityPulseMode::off);
    }
}

TEST(WakeInspectorViewTest, ChoosingAModeAndThresholdStoresThem) {
    InspectorScreen screen;
    WakeInspectorView& view = screen.show();
    auto* modes = view.findChild<QuorSegmentedControl*>();
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->segmentRect(2).center());
    EXPECT_EQ(screen.rig.controller.storedState().settings.activityPulseMode,
              ActivityPulseMode::microCursorJiggle);
    QSlider* threshold = view.findChildren<QSlider*>().last();
    ASSERT_TRUE(threshold->isVisibleTo(&view));
    threshold->setValue(threshold->maximum());
    EXPECT_EQ(screen.rig.controller.storedState().settings.activityPulseIdleThresholdSeconds, 300);
    threshold->setValue(threshold->minimum());
    EXPECT_EQ(screen.rig.controller.storedState().settings.activityPulseIdleThresholdSeconds, 30);
    EXPECT_TRUE(screen.shows(QStringLiteral("Idle threshold: 30s")));

    QTest::mouseClick(screen.button(QStringLiteral("Check Again")), Qt::LeftButton);
    EXPECT_TRUE(view.state().pointerWarning) << "still no display with XTEST";
}

TEST(WakeInspectorViewTest, ADesktopKeepsOnlySleepDisplayNow) {
    InspectorScreen screen;
    screen.rig.controller.environment->machine.power = BatteryPowerState::noBattery();
    WakeInspectorView& view = screen.show();
    EXPECT_FALSE(view.state().closedDisplay);
    for (const char* hidden : {"Lid: Open", "Lid-switch inhibitor: 0 (Normal)", "Revoke", "Authorize Once",
                               "Enable Closed-Display (AC)", "Admin permission remembered (passwordless)"}) {
        EXPECT_FALSE(screen.shows(QString::fromUtf8(hidden))) << hidden;
    }
    QAbstractButton* sleepDisplay = screen.button(QStringLiteral("Sleep Display Now"));
    ASSERT_NE(sleepDisplay, nullptr);
    QTest::mouseClick(sleepDisplay, Qt::LeftButton);
    screen.rig.controller.advance(1);
    screen.rig.controller.tasks->releaseAll();
    EXPECT_EQ(screen.rig.controller.power->sleepDisplayCount, 1);
    EXPECT_TRUE(screen.rig.vm().activeSession()) << "the system is kept awake";
}

TEST(WakeInspectorViewTest, TheModeButtonFollowsActivationAndEligibility) {
    struct Case {
        const char* what;
        bool pluggedIn;
        bool authorized;
        bool preferenceOn;
        bool enabled;
    };
    for (const Case& c : {Case{"eligible", true, false, false, true},
                          Case{"unplugged, off, not authorized", false, false, false, false},
                          Case{"unplugged, off, authorized (saves the choice)", false, true, false, true},
                          Case{"unplugged, on (can always be turned off)", false, false, true, true}}) {
        InspectorScreen screen;
        screen.rig.controller.environment->machine.power.isPluggedIn = c.pluggedIn;
        screen.rig.controller.guard->status = c.authorized ? ClamshellAuthorizationStatus::authorized(2)
                                                           : ClamshellAuthorizationStatus::notAuthorized();
        screen.rig.controller.writeSettings(
            [&c](WakeSettings& settings) { settings.defaultPolicy.allowClosedDisplayMode = c.preferenceOn; });
        screen.show();
        const QString text = c.preferenceOn ? QStringLiteral("Disable Closed-Display")
                                            : QStringLiteral("Enable Closed-Display (AC)");
        QAbstractButton* mode = screen.button(text);
        ASSERT_NE(mode, nullptr) << c.what;
        EXPECT_EQ(mode->isEnabled(), c.enabled) << c.what;
    }
}

TEST(WakeInspectorViewTest, TheModeButtonWaitsWhileTheGuardComesUp) {
    InspectorScreen screen;
    WakeInspectorView& view = screen.show();
    QTest::mouseClick(screen.button(QStringLiteral("Enable Closed-Display (AC)")), Qt::LeftButton);
    ASSERT_EQ(screen.rig.vm().clamshellGuardState(), ClamshellGuardState::activating());
    QAbstractButton* mode = screen.button(QStringLiteral("Disable Closed-Display"));
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->isEnabled());

    screen.rig.controller.tasks->releaseAll();
    EXPECT_TRUE(screen.rig.vm().isClamshellGuardActive());
    EXPECT_TRUE(mode->isEnabled());
    EXPECT_EQ(view.state().closedDisplay->flagLine, QStringLiteral("Lid-switch inhibitor: 1 (ON)"));
    EXPECT_FALSE(view.state().leftoverWarning) << "the lock is this app's own guard";
}

TEST(WakeInspectorViewTest, TheAuthorizationButtonAuthorizesRevokesAndWaits) {
    InspectorScreen screen;
    screen.rig.controller.guard->status = ClamshellAuthorizationStatus::notAuthorized();
    WakeInspectorView& view = screen.show();
    QAbstractButton* authorize = screen.button(QStringLiteral("Authorize Once"));
    ASSERT_NE(authorize, nullptr);
    EXPECT_EQ(view.state().closedDisplay->authorizationSymbol, QStringLiteral("key.fill"));
    QTest::mouseClick(authorize, Qt::LeftButton);
    EXPECT_FALSE(authorize->isEnabled()) << "disabled while the authorization runs";
    QTest::mouseClick(authorize, Qt::LeftButton);
    screen.rig.controller.tasks->releaseAll();
    EXPECT_EQ(screen.rig.controller.guard->installCount, 1);
    EXPECT_TRUE(screen.shows(QStringLiteral("Admin permission remembered (passwordless)")));
    EXPECT_EQ(view.state().closedDisplay->authorizationSymbol, QStringLiteral("checkmark.seal.fill"));

    QTest::mouseClick(screen.button(QStringLiteral("Revoke")), Qt::LeftButton);
    screen.rig.controller.tasks->releaseAll();
    EXPECT_EQ(screen.rig.controller.guard->revokeCount, 1);
    EXPECT_TRUE(screen.shows(QStringLiteral("Authorize Once")));
}

TEST(WakeInspectorViewTest, ALeftoverGuardLockIsWarnedAboutAndADockedLockIsNot) {
    const QString warning = QStringLiteral("A lid-switch inhibitor from another Tavigo guard is active.");
    {
        InspectorScreen docked;
        docked.rig.controller.assertions->entries = someInhibitors();
        docked.show();
        EXPECT_TRUE(docked.shows(QStringLiteral("gsd-power"))) << "the desktop's lock is listed";
        EXPECT_FALSE(docked.shows(warning));
        EXPECT_EQ(docked.button(QStringLiteral("Restore Sleep")), nullptr);
    }
    InspectorScreen leftover;
    leftover.rig.controller.guard->kernelSleepDisabled = true;
    leftover.rig.controller.guard->restoreLeavesFlagSet = true;
    leftover.show();
    EXPECT_TRUE(leftover.shows(warning));
    EXPECT_TRUE(leftover.shows(QStringLiteral("Lid-switch inhibitor: 1 (ON)")));

    QTest::mouseClick(leftover.button(QStringLiteral("Restore Sleep")), Qt::LeftButton);
    leftover.rig.controller.tasks->releaseAll();
    EXPECT_EQ(leftover.rig.vm().toastMessage(), QStringLiteral("Could not restore sleep setting"));
    EXPECT_TRUE(leftover.rig.vm().toastIsError());
    EXPECT_TRUE(leftover.shows(warning)) << "the lock is still there";

    leftover.rig.controller.guard->restoreLeavesFlagSet = false;
    QTest::mouseClick(leftover.button(QStringLiteral("Restore Sleep")), Qt::LeftButton);
    leftover.rig.controller.tasks->releaseAll();
    EXPECT_EQ(leftover.rig.vm().toastMessage(), QStringLiteral("Normal system sleep restored"));
    EXPECT_FALSE(leftover.shows(warning));
}

}  // namespace
}  // namespace tavigo::testing
