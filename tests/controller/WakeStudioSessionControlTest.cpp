#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ControllerRig.h"
#include "controller/WakeStudioTexts.h"
#include "core/report/WakeReportExporter.h"

namespace tavigo::testing {
namespace {

using Origin = WakeSessionOrigin;

WakeSessionHistoryEntry pastEntry(int index) {
    const QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(index * 60);
    return WakeSessionHistoryEntry::make(start, start.addSecs(30), 30, QStringLiteral("duration"),
                                         QStringLiteral("Manual"), WakeEndReason::manualStop, true, true);
}

TEST(WakeStudioSessionControlTest, SecondQuickToggleWithinTwoTenthsOfASecondIsIgnored) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.toggleQuickAwake();
    ASSERT_TRUE(vm.activeSession());
    rig.advance(0.19);
    vm.toggleQuickAwake();
    EXPECT_TRUE(vm.activeSession()) << "ignored within 0.2 s";
    rig.advance(0.01);
    vm.toggleQuickAwake();
    EXPECT_FALSE(vm.activeSession()) << "accepted 0.2 s after the last accepted toggle";
}

TEST(WakeStudioSessionControlTest, QuickToggleLastsTheQuickDurationOfAtLeastAMinuteOrRunsIndefinitely) {
    struct Case {
        double setting;
        WakeSessionMode mode;
        std::optional<qint64> endsAfterSeconds;
    };
    for (const Case& c :
         {Case{30, WakeSessionMode::duration(60), 60}, Case{0, WakeSessionMode::indefinitely(), {}},
          Case{5400, WakeSessionMode::duration(5400), 5400}}) {
        ControllerRig rig;
        rig.writeSettings([&](WakeSettings& s) { s.defaultQuickDurationSeconds = c.setting; });
        auto& vm = rig.make();
        vm.toggleQuickAwake();
        ASSERT_TRUE(vm.activeSession());
        EXPECT_EQ(vm.activeSession()->mode, c.mode) << c.setting;
        EXPECT_EQ(
            vm.activeSession()->endsAt,
            c.endsAfterSeconds ? std::optional(rig.clock->now().addSecs(*c.endsAfterSeconds)) : std::nullopt);
        EXPECT_EQ(vm.activeSession()->origin, Origin::manual());
    }
}

TEST(WakeStudioSessionControlTest, ManualStopOfARuleSessionSnoozesThatRule) {
    const QUuid ruleID = QUuid::createUuid();
    struct Case {
        Origin origin;
        int snoozeMinutes;
        std::optional<qint64> snoozedForSeconds;
    };
    for (const Case& c : {Case{Origin::trigger(ruleID, QStringLiteral("Desk")), 30, 1800},
                          Case{Origin::trigger(ruleID, QStringLiteral("Desk")), 0, std::nullopt},
                          Case{Origin::manual(), 30, std::nullopt}}) {
        ControllerRig rig;
        rig.writeSettings([&](WakeSettings& s) { s.manualStopTriggerSnoozeMinutes = c.snoozeMinutes; });
        auto& vm = rig.make();
        vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, c.origin);
        rig.advance(10);
        vm.stopSession(WakeEndReason::manualStop);
        if (c.snoozedForSeconds) {
            EXPECT_EQ(vm.snoozedTriggerUntil(),
                      (QHash<QUuid, QDateTime>{{ruleID, rig.clock->now().addSecs(*c.snoozedForSeconds)}}));
        } else {
            EXPECT_TRUE(vm.snoozedTriggerUntil().isEmpty()) << c.snoozeMinutes;
        }
    }
}

TEST(WakeStudioSessionControlTest, AStopForAnyOtherReasonNeverSnoozes) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.manualStopTriggerSnoozeMinutes = 30; });
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt,
                    Origin::trigger(QUuid::createUuid(), "Desk"));
    vm.stopSession(WakeEndReason::triggerDeactivated);
    EXPECT_TRUE(vm.snoozedTriggerUntil().isEmpty());
}

TEST(WakeStudioSessionControlTest, ManualStartShowsAToastAndARuleStartANotification) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::duration(5400), std::nullopt, Origin::manual());
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Computer kept awake · 1h 30m"));
    EXPECT_FALSE(vm.toastIsError());
    EXPECT_TRUE(rig.notifier->posted.empty());
    EXPECT_EQ(rig.power->held(), WakePowerPolicy::fullAwake);
    EXPECT_EQ(rig.power->applied.back().second, QStringLiteral("Tavigo — 1h 30m"));
    EXPECT_EQ(rig.logMessages("session"), QStringList{"Wake session started (1h 30m, origin: Manual)"});

    rig.advance(4);
    vm.stopSession(WakeEndReason::manualStop);
    vm.startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::presentationMode,
                    Origin::trigger(QUuid::createUuid(), QStringLiteral("Desk")));
    EXPECT_EQ(rig.notifier->posted,
              (std::vector<std::pair<QString, QString>>{{"Smart Trigger Activated", "Desk · Indefinitely"}}));
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Sleep prevention turned off")) << "the stop's toast stays";
}

TEST(WakeStudioSessionControlTest, ReplacingASessionRecordsItQuietlyAndLeavesTheGuardAlone) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.soundEffectsEnabled = true; });
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    rig.advance(30);
    vm.startSession(WakeSessionMode::duration(600), std::nullopt,
                    Origin::trigger(QUuid::createUuid(), "Desk"));
    ASSERT_EQ(vm.history().size(), 1u);
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::replacedByNewSession);
    EXPECT_EQ(rig.storedState().history, vm.history());
    EXPECT_EQ(rig.notifier->posted.size(), 1u) << "only the new session's notification";
    EXPECT_EQ(rig.sounds->played, (std::vector{WakeSound::sessionStarted, WakeSound::sessionStarted}));
    EXPECT_TRUE(rig.guard->stops.empty());
    EXPECT_EQ(rig.logMessages("session").size(), 2) << "no end line for the replaced one";
}

TEST(WakeStudioSessionControlTest, StopWithoutASessionStillReportsTheReason) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.soundEffectsEnabled = true; });
    auto& vm = rig.make();
    vm.stopSession(WakeEndReason::manualStop);
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Sleep prevention turned off"));
    EXPECT_EQ(rig.sounds->played, std::vector{WakeSound::sessionEnded});
    EXPECT_EQ(rig.logMessages("session"), QStringList{"Wake session ended (reason: manualStop)"});
}

TEST(WakeStudioSessionControlTest, EndFeedbackFollowsTheReason) {
    struct Case {
        WakeEndReason reason;
        std::optional<QString> toast;
        bool toastIsError;
        std::optional<QString> notificationTitle;
    };
    const QString finished = QStringLiteral("Tavigo Session Finished");
    const QString safety = QStringLiteral("Tavigo Safety Guard");
    const std::vector<Case> cases{
        {WakeEndReason::durationElapsed, "Timer finished — computer can sleep normally", false, finished},
        {WakeEndReason::watchedFileSettled, "Watched file finished updating", false, finished},
        {WakeEndReason::batteryGuardrail, "Battery safety cutoff reached — sleep restored", true, safety},
        {WakeEndReason::chargerDisconnectedClamshell,
         "Charger unplugged — Closed-Display Mode cancelled immediately for bag/thermal safety", true,
         safety},
        {WakeEndReason::triggerDeactivated, std::nullopt, false, QStringLiteral("Smart Trigger Ended")},
        {WakeEndReason::appTerminating, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        auto& vm = rig.make();
        vm.startSession(WakeSessionMode::indefinitely(), std::nullopt,
                        Origin::trigger(QUuid::createUuid(), "R"));
        rig.notifier->posted.clear();
        rig.advance(5);
        vm.stopSession(c.reason);
        EXPECT_EQ(vm.toastMessage(), c.toast) << enumToString(c.reason).toStdString();
        EXPECT_EQ(vm.toastIsError(), c.toastIsError) << enumToString(c.reason).toStdString();
        if (c.notificationTitle) {
            ASSERT_EQ(rig.notifier->posted.size(), 1u);
            EXPECT_EQ(rig.notifier->posted[0].first, *c.notificationTitle);
            EXPECT_EQ(rig.notifier->posted[0].second, describeEndReason(c.reason, QuorLanguage::en));
        } else {
            EXPECT_TRUE(rig.notifier->posted.empty());
        }
        EXPECT_FALSE(rig.power->held()) << "everything released";
        EXPECT_EQ(vm.history().front().endReason, c.reason);
    }
}

TEST(WakeStudioSessionControlTest, NotificationsAreSentOnlyWhenEnabled) {
    ControllerRig rig;
    rig.writeSettings([](WakeSettings& s) { s.notificationsEnabled = false; });
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::trigger(QUuid::createUuid(), "R"));
    vm.stopSession(WakeEndReason::triggerDeactivated);
    EXPECT_TRUE(rig.notifier->posted.empty());
}

TEST(WakeStudioSessionControlTest, HistoryKeepsTheNewest500Entries) {
    ControllerRig rig;
    WakePersistedState state = WakePersistedState::defaults(false);
    for (int i = 0; i < 500; ++i) {
        state.history.push_back(pastEntry(500 - i));
    }
    rig.writeState(state);
    auto& vm = rig.make();
    ASSERT_EQ(vm.history().size(), 500u);
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    rig.advance(60);
    vm.stopSession(WakeEndReason::manualStop);
    ASSERT_EQ(vm.history().size(), 500u);
    EXPECT_EQ(vm.history().front().startedAt, QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(vm.history().back(), state.history[498]) << "the oldest entry is gone";
    EXPECT_EQ(rig.storedState().history, vm.history());
}

TEST(WakeStudioSessionControlTest, ToastIsClearedThreePointTwoSecondsAfterTheNewestOne) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.clearHistory();
    rig.advance(1);
    vm.updateTrigger(WakeTriggerRule{});  // unknown rule: nothing, no toast
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    const std::optional<QString> second = vm.toastMessage();
    ASSERT_EQ(second, QStringLiteral("Computer kept awake · Indefinitely"));
    rig.advance(2.2);
    EXPECT_EQ(vm.toastMessage(), second) << "the first toast's clearing time does not clear the second";
    rig.advance(0.99);
    EXPECT_EQ(vm.toastMessage(), second);
    rig.advance(0.01);
    EXPECT_FALSE(vm.toastMessage());
}

TEST(WakeStudioSessionControlTest, AMissingWatchedFileStartsNothing) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    const auto running = vm.activeSession();
    vm.startSession(WakeSessionMode::whileFileActive(rig.path("missing.bin"), 30), std::nullopt,
                    Origin::manual());
    EXPECT_EQ(vm.activeSession(), running);
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Selected file does not exist."));
    EXPECT_TRUE(vm.toastIsError());
    EXPECT_TRUE(vm.history().empty());
}

TEST(WakeStudioSessionControlTest, DeletingTheRuleThatOwnsTheSessionEndsIt) {
    ControllerRig rig;
    const WakeTriggerRule rule = onChargerRule("Desk");
    rig.writeSettings([](WakeSettings&) {}, {rule});
    auto& vm = rig.make();
    vm.evaluateTriggersNow(vm.now());
    ASSERT_TRUE(vm.activeSession());
    rig.advance(4);
    vm.deleteTrigger(rule.id);
    EXPECT_FALSE(vm.activeSession());
    EXPECT_TRUE(vm.triggers().empty());
    EXPECT_TRUE(rig.storedState().triggers.empty());
    EXPECT_EQ(vm.history().front().endReason, WakeEndReason::triggerDeactivated);
    EXPECT_EQ(rig.notifier->posted.back().first, QStringLiteral("Smart Trigger Ended"));
}

TEST(WakeStudioSessionControlTest, MenuBarLabelShowsCountdownOrMode) {
    ControllerRig rig;
    auto& vm = rig.make();
    EXPECT_FALSE(vm.menuBarStatusLabel());
    vm.startSession(WakeSessionMode::whileAppRunning("org.example.Editor", "Wonderful Editor"), std::nullopt,
                    Origin::manual());
    EXPECT_EQ(vm.menuBarStatusLabel(), QStringLiteral("Wonderfu"));
    vm.startSession(WakeSessionMode::duration(125), std::nullopt, Origin::manual());
    EXPECT_EQ(vm.menuBarStatusLabel(), WakeSessionEngine::formatCompactCountdown(125));
    vm.startSession(WakeSessionMode::untilBatteryPercent(20), std::nullopt, Origin::manual());
    EXPECT_EQ(vm.menuBarStatusLabel(), QStringLiteral("20%"));
    vm.updateSettings([](WakeSettings& s) { s.showCountdownInMenuBar = false; });
    EXPECT_FALSE(vm.menuBarStatusLabel());
}

TEST(WakeStudioSessionControlTest, SleepDisplayTurnsTheDisplayOffALittleLaterOffTheControllerThread) {
    ControllerRig rig;
    auto& vm = rig.make();
    rig.tasks->releaseAll();
    rig.power->displaySleeps = false;
    vm.sleepDisplayKeepSystemAwake();
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->policy, WakePowerPolicy::systemOnlyDisplayMaySleep);
    rig.advance(0.34);
    EXPECT_TRUE(rig.tasks->held.empty());
    rig.advance(0.01);
    ASSERT_EQ(rig.tasks->held.size(), 1u) << "the switch runs on the task runner";
    EXPECT_EQ(rig.power->sleepDisplayCount, 0);
    rig.tasks->releaseAll();
    EXPECT_EQ(rig.power->sleepDisplayCount, 1);
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Could not put display to sleep immediately"));
    EXPECT_EQ(rig.logMessages("power"), QStringList{"Putting display to sleep while keeping system awake"});
}

TEST(WakeStudioSessionControlTest, ExtendingLengthensTheSessionAndSaysByHowMuch) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.extendActiveSession(600);
    EXPECT_FALSE(vm.toastMessage()) << "nothing to extend";
    vm.startSession(WakeSessionMode::duration(600), std::nullopt, Origin::manual());
    const QDateTime end = *vm.activeSession()->endsAt;
    vm.extendActiveSession(900);
    EXPECT_EQ(vm.activeSession()->endsAt, end.addSecs(900));
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Extended session by +15m"));
    EXPECT_EQ(rig.logMessages("session").back(), QStringLiteral("Extended active session by 15m"));
}

TEST(WakeStudioSessionControlTest, PolicyEditsBecomeTheDefaultAndApplyToTheRunningSession) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    int settingsSignals = 0;
    QObject::connect(&vm, &WakeStudioViewModel::settingsChanged, [&] { ++settingsSignals; });
    vm.updateActivePolicy([](WakePowerPolicy& p) { p.preventScreensaver = true; });
    EXPECT_TRUE(vm.activeSession()->policy.preventScreensaver);
    EXPECT_TRUE(vm.settings().defaultPolicy.preventScreensaver);
    EXPECT_TRUE(rig.power->held()->preventScreensaver);
    EXPECT_TRUE(rig.storedState().settings.defaultPolicy.preventScreensaver);
    EXPECT_EQ(settingsSignals, 1);
    vm.updateActivePolicy([](WakePowerPolicy& p) { p.preventScreensaver = true; });
    EXPECT_EQ(settingsSignals, 1) << "no signal without a change";
}

TEST(WakeStudioSessionControlTest, AFailedSaveIsLoggedAndTriedAgainOnTheNextChange) {
    ControllerRig rig;
    auto& vm = rig.make();
    // A file where the state folder should be: no save can succeed.
    QDir(rig.path("state")).removeRecursively();
    QFile blocker(rig.path("state"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    vm.clearHistory();
    const QStringList storage = rig.logMessages("storage");
    ASSERT_EQ(storage.size(), 1);
    EXPECT_TRUE(storage[0].startsWith("Failed to persist Tavigo state: ")) << storage[0].toStdString();
    EXPECT_TRUE(rig.logLines().back().startsWith("error|storage|"));

    ASSERT_TRUE(QFile::remove(rig.path("state")));
    vm.updateSettings([](WakeSettings& s) { s.soundEffectsEnabled = true; });
    EXPECT_TRUE(rig.storedState().settings.soundEffectsEnabled);
    EXPECT_EQ(rig.logMessages("storage").size(), 1);
}

TEST(WakeStudioSessionControlTest, ExportWritesTheChosenFormatWhereTheUserSaysOrNothingWhenCancelled) {
    ControllerRig rig;
    WakePersistedState state = WakePersistedState::defaults(false);
    state.history = {pastEntry(2), pastEntry(1)};
    rig.writeState(state);
    auto& vm = rig.make();

    vm.exportHistory("csv");
    EXPECT_EQ(rig.picker->suggested, QStringList{"tavigo-history.csv"});
    EXPECT_FALSE(vm.toastMessage()) << "cancelled: nothing";

    rig.picker->answer = rig.path("out/report.csv");
    QDir().mkpath(rig.path("out"));
    vm.exportHistory("csv");
    QFile csv(rig.path("out/report.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll()), WakeReportExporter::exportCSV(state.history));
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Exported report.csv"));

    rig.picker->answer = rig.path("out/report.json");
    vm.exportHistory("json");
    QFile json(rig.path("out/report.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(json.readAll()), *WakeReportExporter::exportJSON(state.history));
    EXPECT_EQ(rig.picker->suggested.back(), QStringLiteral("tavigo-history.json"));
}

TEST(WakeStudioSessionControlTest, ExportToAReadOnlyFolderIsAToastAndALogLine) {
    ControllerRig rig;
    QDir().mkpath(rig.path("readonly"));
    if (mount("tmpfs", rig.path("readonly").toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") != 0) {
        GTEST_SKIP() << "mounting a read-only tmpfs needs root";
    }
    auto& vm = rig.make();
    rig.picker->answer = rig.path("readonly/tavigo-history.csv");
    vm.exportHistory("csv");
    umount(rig.path("readonly").toLocal8Bit().constData());
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Export failed"));
    EXPECT_TRUE(vm.toastIsError());
    const QStringList lines = rig.logMessages("export");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Failed to export history: ")) << lines[0].toStdString();
}

TEST(WakeStudioSessionControlTest, LaunchAtLoginShowsTheRealStateAndAFailureToast) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.setLaunchAtLogin(true);
    EXPECT_TRUE(vm.launchAtLogin());
    EXPECT_TRUE(QFile::exists(rig.path("autostart/com.kelvane.tavigo.desktop")));
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Launch at Login enabled"));
    vm.setLaunchAtLogin(false);
    EXPECT_FALSE(vm.launchAtLogin());
    EXPECT_EQ(vm.toastMessage(), QStringLiteral("Launch at Login disabled"));

    // A file in the autostart folder's place: the entry cannot be written.
    QDir(rig.path("autostart")).removeRecursively();
    QFile blocker(rig.path("autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    vm.setLaunchAtLogin(true);
    EXPECT_FALSE(vm.launchAtLogin());
    EXPECT_EQ(vm.toastMessage(),
              QStringLiteral("Make ~/.config/autostart writable to manage Launch at Login"));
    EXPECT_TRUE(vm.toastIsError());
}

TEST(WakeStudioSessionControlTest, TerminationRecordsTheSessionOnceAndReleasesEverything) {
    ControllerRig rig;
    auto& vm = rig.make();
    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, Origin::manual());
    rig.advance(30);
    vm.handleApplicationWillTerminate();
    vm.handleApplicationWillTerminate();
    EXPECT_EQ(rig.guard->synchronousStops, std::vector{ClamshellDeactivationReason::parentExited});
    EXPECT_EQ(rig.power->releaseAllCount, 1);
    ASSERT_EQ(rig.storedState().history.size(), 1u);
    EXPECT_EQ(rig.storedState().history.front().endReason, WakeEndReason::appTerminating);
}

}  // namespace
}  // namespace tavigo::testing
