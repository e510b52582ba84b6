#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/engine/WakeSessionEngine.h"

namespace tavigo {
namespace {

const WakeCalendar kUtc(QTimeZone::utc());
const QDateTime kStart(QDate(2026, 5, 4), QTime(9, 0), QTimeZone::utc());

QDateTime at(double seconds) {
    return kStart.addMSecs(static_cast<qint64>(seconds * 1000));
}

WakeSessionEngine engineRunning(const WakeSessionMode& mode, std::optional<WatchedFileStatus> file = std::nullopt,
                                const WakePowerPolicy& policy = WakePowerPolicy::fullAwake) {
    WakeSessionEngine engine;
    engine.startSession(mode, policy, WakeSessionOrigin::manual(), kStart, kUtc, file);
    return engine;
}

SystemEnvironmentSnapshot onBattery(int percent) {
    SystemEnvironmentSnapshot snapshot;
    snapshot.power = BatteryPowerState{true, percent, false, false, false, {}, {}, {}, false};
    return snapshot;
}

std::optional<WakeEndReason> endReason(const WakeTickOutcome& outcome) {
    if (const auto* ended = outcome.as<WakeTickOutcome::Ended>()) {
        return ended->reason;
    }
    return std::nullopt;
}

WatchedFileProbe fixedProbe(WatchedFileStatus status) {
    return [status](const QString&) { return status; };
}

TEST(WakeSessionEngine, DurationIsAtLeastOneMinute) {
    EXPECT_EQ(engineRunning(WakeSessionMode::duration(10)).activeSession()->endsAt, at(60));
    EXPECT_EQ(engineRunning(WakeSessionMode::duration(900)).activeSession()->endsAt, at(900));
    EXPECT_EQ(engineRunning(WakeSessionMode::indefinitely()).activeSession()->endsAt, std::nullopt);
}

TEST(WakeSessionEngine, StartingRecordsNoWatchedFileBaselineWithoutStatus) {
    const ActiveWakeSession session = *engineRunning(WakeSessionMode::indefinitely()).activeSession();
    EXPECT_FALSE(session.watchedFileLastChangeObservedAt.has_value());
    EXPECT_FALSE(session.pausedByUser);
    const WatchedFileStatus status{true, 42, at(-100)};
    const ActiveWakeSession watched =
        *engineRunning(WakeSessionMode::whileFileActive(QStringLiteral("/f"), 10), status).activeSession();
    EXPECT_EQ(watched.watchedFileLastSize, 42u);
    EXPECT_EQ(watched.watchedFileLastModifiedAt, at(-100));
    EXPECT_EQ(watched.watchedFileLastChangeObservedAt, kStart);
}

TEST(WakeSessionEngine, ReplacingASessionReturnsTheOldOnesEntry) {
    WakeSessionEngine engine = engineRunning(WakeSessionMode::indefinitely());
    const auto replaced = engine.startSession(WakeSessionMode::duration(600), WakePowerPolicy::presentationMode,
                                              WakeSessionOrigin::quickPreset(QStringLiteral("10 Minutes")), at(30),
                                              kUtc, std::nullopt);
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->endReason, WakeEndReason::replacedByNewSession);
    EXPECT_EQ(replaced->durationSeconds, 30);
    EXPECT_EQ(replaced->modeKey, "indefinitely");
    EXPECT_EQ(engine.activeSession()->startedAt, at(30));

    const auto tooShort = engine.startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::fullAwake,
                                              WakeSessionOrigin::manual(), at(30.5), kUtc, std::nullopt);
    EXPECT_FALSE(tooShort.has_value());
    EXPECT_TRUE(engine.activeSession().has_value());
}

TEST(WakeSessionEngine, StoppingBuildsTheEntryFromTheSession) {
    WakeSessionEngine engine = engineRunning(WakeSessionMode::untilTime(18, 0), std::nullopt,
                                             WakePowerPolicy::systemOnlyDisplayMaySleep);
    engine.startSession(WakeSessionMode::untilTime(18, 0), WakePowerPolicy::systemOnlyDisplayMaySleep,
                        WakeSessionOrigin::trigger(QUuid::createUuid(), QStringLiteral("Docked")), kStart, kUtc,
                        std::nullopt);
    const auto entry = engine.stopSession(WakeEndReason::manualStop, at(125));
    ASSERT_TRUE(entry.has_value());
    EXPECT_FALSE(engine.activeSession().has_value());
    EXPECT_EQ(entry->startedAt, kStart);
    EXPECT_EQ(entry->endedAt, at(125));
    EXPECT_EQ(entry->durationSeconds, 125);
    EXPECT_EQ(entry->modeKey, "untilTime");
    EXPECT_EQ(entry->originLabel, "Trigger: Docked");
    EXPECT_EQ(entry->endReason, WakeEndReason::manualStop);
    EXPECT_FALSE(entry->keptDisplayAwake);
    EXPECT_TRUE(entry->keptSystemAwake);
    EXPECT_FALSE(engine.stopSession(WakeEndReason::manualStop, at(130)).has_value());
}

TEST(WakeSessionEngine, StoppingRightAfterStartingLeavesNoHistory) {
    WakeSessionEngine engine = engineRunning(WakeSessionMode::indefinitely());
    EXPECT_FALSE(engine.stopSession(WakeEndReason::manualStop, at(0.4)).has_value());
    EXPECT_FALSE(engine.activeSession().has_value());
    EXPECT_EQ(WakeSessionEngine(std::nullopt, -5).minimumRecordableSeconds(), 0);
}

TEST(WakeSessionEngine, ExtendingTurnsAnySessionIntoATimedOne) {
    WakeSessionEngine indefinite = engineRunning(WakeSessionMode::indefinitely());
    ASSERT_TRUE(indefinite.extendActiveSession(600, at(100)));
    EXPECT_EQ(indefinite.activeSession()->endsAt, at(700));
    EXPECT_EQ(indefinite.activeSession()->mode, WakeSessionMode::duration(700));

    WakeSessionEngine overdue = engineRunning(WakeSessionMode::duration(60));
    ASSERT_TRUE(overdue.extendActiveSession(300, at(500)));
    EXPECT_EQ(overdue.activeSession()->endsAt, at(800)) << "an overdue end counts from now";

    WakeSessionEngine timed = engineRunning(WakeSessionMode::duration(600));
    ASSERT_TRUE(timed.extendActiveSession(300, at(10)));
    EXPECT_EQ(timed.activeSession()->endsAt, at(900));

    EXPECT_FALSE(timed.extendActiveSession(0, at(10)));
    EXPECT_FALSE(timed.extendActiveSession(-5, at(10)));
    EXPECT_FALSE(WakeSessionEngine().extendActiveSession(60, at(10)));
}

TEST(WakeSessionEngine, ExtendingAFreshSessionKeepsTheOneMinuteFloor) {
    WakeSessionEngine engine = engineRunning(WakeSessionMode::indefinitely());
    ASSERT_TRUE(engine.extendActiveSession(5, kStart));
    EXPECT_EQ(engine.activeSession()->mode, WakeSessionMode::duration(60));
    EXPECT_EQ(engine.activeSession()->endsAt, at(5));
}

TEST(WakeSessionEngine, UpdatingThePolicyNeedsASession) {
    EXPECT_FALSE(WakeSessionEngine().updateActivePolicy(WakePowerPolicy::presentationMode));
    WakeSessionEngine engine = engineRunning(WakeSessionMode::indefinitely());
    EXPECT_TRUE(engine.updateActivePolicy(WakePowerPolicy::presentationMode));
    EXPECT_EQ(engine.activeSession()->policy, WakePowerPolicy::presentationMode);
}

TEST(WakeSessionEngineTick, IdleWithoutSession) {
    WakeSessionEngine engine;
    EXPECT_EQ(engine.tick(kStart, {}, {}), WakeTickOutcome{WakeTickOutcome::Idle{}});
}

TEST(WakeSessionEngineTick, GuardsComeBeforeTheModeAndBatteryBeforeThermal) {
    struct Case {
        const char* name;
        int percent;
        bool pluggedIn;
        WakeThermalLevel thermal;
        bool batteryGuard;
        bool thermalGuard;
        double at;
        std::optional<WakeEndReason> expected;
    };
    using R = WakeEndReason;
    const Case cases[] = {
        {"at the minimum", 15, false, WakeThermalLevel::nominal, true, true, 10, R::batteryGuardrail},
        {"above the minimum", 16, false, WakeThermalLevel::nominal, true, true, 10, std::nullopt},
        {"plugged in and low", 5, true, WakeThermalLevel::nominal, true, true, 10, std::nullopt},
        {"battery guard off", 5, false, WakeThermalLevel::nominal, false, true, 10, std::nullopt},
        {"both guards fire", 10, false, WakeThermalLevel::critical, true, true, 10, R::batteryGuardrail},
        {"critical heat", 90, false, WakeThermalLevel::critical, true, true, 10, R::thermalGuardrail},
        {"serious heat", 90, false, WakeThermalLevel::serious, true, true, 10, std::nullopt},
        {"thermal guard off", 90, false, WakeThermalLevel::critical, true, false, 10, std::nullopt},
        {"guard before elapsed duration", 90, false, WakeThermalLevel::critical, true, true, 900, R::thermalGuardrail},
        {"duration elapsed", 90, false, WakeThermalLevel::nominal, true, true, 600, R::durationElapsed},
    };
    for (const Case& c : cases) {
        WakeSessionEngine engine = engineRunning(WakeSessionMode::duration(600));
        SystemEnvironmentSnapshot environment = onBattery(c.percent);
        environment.power.isPluggedIn = c.pluggedIn;
        environment.thermalLevel = c.thermal;
        WakeSettings settings;
        settings.batteryGuardEnabled = c.batteryGuard;
        settings.thermalGuardEnabled = c.thermalGuard;
        const WakeTickOutcome outcome = engine.tick(at(c.at), environment, settings);
        EXPECT_EQ(endReason(outcome), c.expected) << c.name;
        EXPECT_EQ(engine.activeSession().has_value(), !c.expected.has_value()) << c.name;
    }
}

TEST(WakeSessionEngineTick, ModeEndTests) {
    WakeSettings noGuards;
    noGuards.batteryGuardEnabled = false;
    noGuards.thermalGuardEnabled = false;

    WakeSessionEngine untilTime = engineRunning(WakeSessionMode::untilTime(9, 30));
    EXPECT_EQ(untilTime.tick(at(1799), {}, noGuards), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(endReason(untilTime.tick(at(1800), {}, noGuards)), WakeEndReason::targetTimeReached);

    SystemEnvironmentSnapshot apps;
    apps.runningApps = {{QStringLiteral("ORG.Gnome.Totem"), QStringLiteral("Videos"), 7, false}};
    WakeSessionEngine whileApp = engineRunning(WakeSessionMode::whileAppRunning(QStringLiteral("org.gnome.totem"), {}));
    EXPECT_EQ(whileApp.tick(at(5), apps, noGuards), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(endReason(whileApp.tick(at(6), {}, noGuards)), WakeEndReason::watchedAppExited);

    WakeSessionEngine untilBattery = engineRunning(WakeSessionMode::untilBatteryPercent(30));
    EXPECT_EQ(untilBattery.tick(at(5), onBattery(31), noGuards), WakeTickOutcome{WakeTickOutcome::Active{}});
    SystemEnvironmentSnapshot pluggedLow = onBattery(10);
    pluggedLow.power.isPluggedIn = true;
    EXPECT_EQ(untilBattery.tick(at(6), pluggedLow, noGuards), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(untilBattery.tick(at(7), SystemEnvironmentSnapshot{}, noGuards), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(endReason(untilBattery.tick(at(8), onBattery(30), noGuards)), WakeEndReason::batteryGuardrail);

    WakeSessionEngine indefinite = engineRunning(WakeSessionMode::indefinitely());
    EXPECT_EQ(indefinite.tick(at(1e6), {}, noGuards), WakeTickOutcome{WakeTickOutcome::Active{}});
}

// The tick never ends a while-process session by itself (only its owner knows the process), but the
// guards still do; the exit of the process ends it as a while-app session ends, only while one runs.
TEST(WakeSessionEngineTick, AWhileProcessSessionEndsByItsProcessOrAGuard) {
    const WakeSessionMode whileProcess =
        WakeSessionMode::whileProcessRunning(4242, QStringLiteral("sleep 600"));
    WakeSessionEngine running = engineRunning(whileProcess);
    EXPECT_EQ(running.tick(at(1e6), {}, WakeSettings{}), WakeTickOutcome{WakeTickOutcome::Active{}});
    const WakeTickOutcome exited = running.watchedProcessExited(at(1e6 + 1));
    const auto* ended = exited.as<WakeTickOutcome::Ended>();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->reason, WakeEndReason::watchedAppExited);
    EXPECT_EQ(ended->entry.modeKey, "whileProcessRunning");
    EXPECT_EQ(ended->entry.durationSeconds, 1e6 + 1);
    EXPECT_FALSE(running.activeSession());

    WakeSessionEngine guarded = engineRunning(whileProcess);
    EXPECT_EQ(endReason(guarded.tick(at(5), onBattery(5), WakeSettings{})), WakeEndReason::batteryGuardrail);
    EXPECT_EQ(guarded.watchedProcessExited(at(6)), WakeTickOutcome{WakeTickOutcome::Idle{}});

    WakeSessionEngine other = engineRunning(WakeSessionMode::indefinitely());
    EXPECT_EQ(other.watchedProcessExited(at(6)), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_TRUE(other.activeSession());

    // Exiting within the first second still leaves an entry, as a tick's end does.
    WakeSessionEngine brief = engineRunning(whileProcess);
    const WakeTickOutcome quick = brief.watchedProcessExited(kStart);
    ASSERT_NE(quick.as<WakeTickOutcome::Ended>(), nullptr);
    EXPECT_EQ(quick.as<WakeTickOutcome::Ended>()->entry.durationSeconds, 0);
}

TEST(WakeSessionEngineTick, EndingAShortSessionStillCarriesAnEntry) {
    WakeSessionEngine engine(std::nullopt, 120);
    engine.startSession(WakeSessionMode::indefinitely(), WakePowerPolicy::fullAwake, WakeSessionOrigin::launchDefault(),
                        kStart, kUtc, std::nullopt);
    const WakeTickOutcome outcome = engine.tick(at(3), onBattery(5), WakeSettings{});
    const auto* ended = outcome.as<WakeTickOutcome::Ended>();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->entry.durationSeconds, 3);
    EXPECT_EQ(ended->entry.originLabel, "Launch");
    EXPECT_EQ(ended->entry.endReason, WakeEndReason::batteryGuardrail);
    EXPECT_FALSE(engine.activeSession().has_value());
}

TEST(WakeSessionEngineTick, WatchedFileGraceIsNeverBelowFiveSeconds) {
    const WatchedFileStatus quiet{true, 100, at(-60)};
    struct Case {
        double grace;
        double lastQuietTick;
        double endingTick;
    };
    for (const Case c : {Case{2, 4.9, 5}, Case{120, 119, 120}}) {
        WakeSessionEngine engine =
            engineRunning(WakeSessionMode::whileFileActive(QStringLiteral("/log"), c.grace), quiet);
        EXPECT_EQ(engine.tick(at(c.lastQuietTick), {}, {}, fixedProbe(quiet)), WakeTickOutcome{WakeTickOutcome::Active{}})
            << c.grace;
        EXPECT_EQ(endReason(engine.tick(at(c.endingTick), {}, {}, fixedProbe(quiet))), WakeEndReason::watchedFileSettled)
            << c.grace;
    }
}

TEST(WakeSessionEngineTick, AChangingFileKeepsTheSessionAlive) {
    WakeSessionEngine engine =
        engineRunning(WakeSessionMode::whileFileActive(QStringLiteral("/log"), 5), WatchedFileStatus{true, 100, at(-1)});
    EXPECT_EQ(engine.tick(at(4), {}, {}, fixedProbe({true, 200, at(-1)})), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(engine.activeSession()->watchedFileLastChangeObservedAt, at(4));
    EXPECT_EQ(engine.tick(at(8), {}, {}, fixedProbe({true, 200, at(7)})), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(engine.tick(at(12), {}, {}, fixedProbe({true, 200, std::nullopt})), WakeTickOutcome{WakeTickOutcome::Active{}})
        << "losing the modification date counts as a change";
    EXPECT_EQ(engine.tick(at(16.9), {}, {}, fixedProbe({true, 200, std::nullopt})),
              WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(endReason(engine.tick(at(17), {}, {}, fixedProbe({true, 200, std::nullopt}))),
              WakeEndReason::watchedFileSettled);
}

TEST(WakeSessionEngineTick, AMissingFileEndsTheSessionAtOnce) {
    WakeSessionEngine engine =
        engineRunning(WakeSessionMode::whileFileActive(QStringLiteral("/log"), 60), WatchedFileStatus{true, 1, at(0)});
    EXPECT_EQ(endReason(engine.tick(at(1), {}, {}, fixedProbe({}))), WakeEndReason::watchedFileSettled);
}

TEST(WakeSessionEngineTick, WithoutAProbeTheRealFileIsWatched) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("render.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("frame 1\n");
    file.flush();
    WakeSessionEngine engine = engineRunning(WakeSessionMode::whileFileActive(path, 5),
                                             WakeSessionEngine::defaultFileProbe(path));
    EXPECT_EQ(engine.tick(at(2), {}, {}), WakeTickOutcome{WakeTickOutcome::Active{}});
    file.write("frame 2\n");
    file.flush();
    EXPECT_EQ(engine.tick(at(4), {}, {}), WakeTickOutcome{WakeTickOutcome::Active{}});
    EXPECT_EQ(engine.activeSession()->watchedFileLastSize, 16u);
    file.close();
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(endReason(engine.tick(at(5), {}, {})), WakeEndReason::watchedFileSettled);
}

TEST(WakeSessionEngine, DefaultFileProbe) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.bin"));
    EXPECT_EQ(WakeSessionEngine::defaultFileProbe(path), WatchedFileStatus{});
    EXPECT_EQ(WakeSessionEngine::defaultFileProbe(QString()), WatchedFileStatus{});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'x'));
    file.close();
    const WatchedFileStatus status = WakeSessionEngine::defaultFileProbe(path);
    EXPECT_TRUE(status.exists);
    EXPECT_EQ(status.sizeBytes, 1000u);
    ASSERT_TRUE(status.modifiedAt.has_value());
    EXPECT_LE(qAbs(status.modifiedAt->secsTo(QDateTime::currentDateTimeUtc())), 60);
}

TEST(WakeSessionEngine, OriginLabels) {
    EXPECT_EQ(WakeSessionEngine::originLabel(WakeSessionOrigin::manual()), "Manual");
    EXPECT_EQ(WakeSessionEngine::originLabel(WakeSessionOrigin::launchDefault()), "Launch");
    EXPECT_EQ(WakeSessionEngine::originLabel(WakeSessionOrigin::quickPreset(QStringLiteral("1 Saat"))), "Preset: 1 Saat");
    EXPECT_EQ(WakeSessionEngine::originLabel(WakeSessionOrigin::trigger(QUuid::createUuid(), QStringLiteral("Dock"))),
              "Trigger: Dock");
}

}  // namespace
}  // namespace tavigo
