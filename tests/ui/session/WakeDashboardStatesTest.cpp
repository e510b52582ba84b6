#include <gtest/gtest.h>

#include "ControllerRig.h"
#include "kit/design/QuorGlassTokens.h"
#include "ui/session/WakeDashboardUIState.h"
#include "ui/session/WakeHeroCardUIState.h"
#include "ui/session/WakePolicyCardUIState.h"
#include "ui/session/WakeTelemetryChipUIState.h"

namespace tavigo::testing {
namespace {

const QDateTime start(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

SystemEnvironmentSnapshot withApps(std::vector<RunningAppInfo> apps) {
    SystemEnvironmentSnapshot environment;
    environment.runningApps = std::move(apps);
    return environment;
}

QString errorOf(const Result<WakeSessionMode, QString>& result) {
    return result ? QString() : result.error();
}

TEST(WakeDashboardUIStateTest, StartsWithTheBuildersDefaults) {
    const WakeDashboardUIState state = WakeDashboardUIState::fresh(start);
    EXPECT_EQ(state.selectedBuilderMode, CustomModeSelection::duration);
    EXPECT_EQ(state.customHours, 1);
    EXPECT_EQ(state.customMinutes, 30);
    EXPECT_EQ(state.targetClockDate, start.addSecs(7200));
    EXPECT_EQ(state.fileIdleGraceSeconds, 30);
    EXPECT_EQ(state.batteryCutoffPercent, 25);
}

TEST(WakeDashboardUIStateTest, DurationNeedsAtLeastOneMinute) {
    WakeDashboardUIState state = WakeDashboardUIState::fresh(start);
    state.customHours = 0;
    state.customMinutes = 0;
    EXPECT_EQ(errorOf(customSessionMode(state, {}, QuorLanguage::en)), "Choose at least 1 minute");
    EXPECT_EQ(errorOf(customSessionMode(state, {}, QuorLanguage::tr)), "En az 1 dakika seçin");
    state.customMinutes = 5;
    EXPECT_EQ(*customSessionMode(state, {}, QuorLanguage::en), WakeSessionMode::duration(300));
    state.customHours = 48;
    state.customMinutes = 55;
    EXPECT_EQ(*customSessionMode(state, {}, QuorLanguage::en),
              WakeSessionMode::duration(48 * 3600 + 55 * 60));
}

TEST(WakeDashboardUIStateTest, WhileFileTrimsThePathAndRefusesABlankOne) {
    WakeDashboardUIState state = WakeDashboardUIState::fresh(start);
    state.selectedBuilderMode = CustomModeSelection::whileFile;
    state.fileIdleGraceSeconds = 120;
    state.watchedFilePath = " \t\n ";
    EXPECT_EQ(errorOf(customSessionMode(state, {}, QuorLanguage::en)), "Choose a file first");
    EXPECT_EQ(errorOf(customSessionMode(state, {}, QuorLanguage::tr)), "Önce bir dosya seçin");
    state.watchedFilePath = "  /srv/render/out.mov\n";
    EXPECT_EQ(*customSessionMode(state, {}, QuorLanguage::en),
              WakeSessionMode::whileFileActive("/srv/render/out.mov", 120));
}

TEST(WakeDashboardUIStateTest, WhileAppNeedsTheAppStillRunning) {
    WakeDashboardUIState state = WakeDashboardUIState::fresh(start);
    state.selectedBuilderMode = CustomModeSelection::whileApp;
    const auto running = withApps({{"org.gnome.Builder", "Builder", 10, false}});
    EXPECT_EQ(errorOf(customSessionMode(state, running, QuorLanguage::en)), "Please select a running app");
    state.selectedAppBundleID = "org.kde.kdenlive";
    EXPECT_EQ(errorOf(customSessionMode(state, running, QuorLanguage::en)), "Please select a running app");
    EXPECT_EQ(errorOf(customSessionMode(state, running, QuorLanguage::tr)),
              "Lütfen çalışan bir uygulama seçin");
    state.selectedAppBundleID = "org.gnome.Builder";
    EXPECT_EQ(*customSessionMode(state, running, QuorLanguage::en),
              WakeSessionMode::whileAppRunning("org.gnome.Builder", "Builder"));
}

TEST(WakeDashboardUIStateTest, UntilTimeReadsTheLocalClockAndFallsBackToSixPm) {
    WakeDashboardUIState state = WakeDashboardUIState::fresh(start);
    state.selectedBuilderMode = CustomModeSelection::untilTime;
    state.targetClockDate = QDateTime(QDate(2026, 3, 2), QTime(7, 45));
    EXPECT_EQ(*customSessionMode(state, {}, QuorLanguage::en), WakeSessionMode::untilTime(7, 45));
    state.targetClockDate = QDateTime();
    EXPECT_EQ(*customSessionMode(state, {}, QuorLanguage::en), WakeSessionMode::untilTime(18, 0));
    state.selectedBuilderMode = CustomModeSelection::untilBattery;
    EXPECT_EQ(*customSessionMode(state, {}, QuorLanguage::en), WakeSessionMode::untilBatteryPercent(25));
}

ActiveWakeSession session(WakeSessionMode mode, std::optional<QDateTime> endsAt) {
    ActiveWakeSession running;
    running.mode = std::move(mode);
    running.origin = WakeSessionOrigin::manual();
    running.startedAt = start;
    running.endsAt = std::move(endsAt);
    return running;
}

TEST(WakeHeroCardUIStateTest, ArcLengthFollowsTheShareOfThePlannedSpanLeft) {
    const ActiveWakeSession hour = session(WakeSessionMode::duration(3600), start.addSecs(3600));
    struct Case {
        const char* what;
        bool isAwake;
        std::optional<ActiveWakeSession> session;
        QDateTime now;
        std::optional<double> length;
    };
    const Case cases[] = {
        {"no session", false, std::nullopt, start, std::nullopt},
        {"paused by the lock", false, hour, start, std::nullopt},
        {"just started", true, hour, start, 1.0},
        {"a quarter in", true, hour, start.addSecs(900), 0.75},
        {"clock before the start", true, hour, start.addSecs(-600), 1.0},
        {"near the end: the floor", true, hour, start.addSecs(3500), 0.06},
        {"past the end", true, hour, start.addSecs(4000), 0.06},
        {"no planned length", true, session(WakeSessionMode::duration(0), start), start.addSecs(5), 0.06},
        {"no planned end: full circle", true, session(WakeSessionMode::indefinitely(), std::nullopt),
         start.addSecs(99999), 1.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> length = wakeRingArcLength(c.isAwake, c.session, c.now);
        ASSERT_EQ(length.has_value(), c.length.has_value()) << c.what;
        if (length) {
            EXPECT_NEAR(*length, *c.length, 1e-9) << c.what;
        }
    }
}

TEST(WakeHeroCardUIStateTest, HeadlineCountsDownOrShowsWhatTheSessionWaitsFor) {
    const QDateTime now = start.addSecs(3723);
    EXPECT_EQ(wakeHeadline(std::nullopt, now, QuorLanguage::en), "Standby · Ready");
    EXPECT_EQ(wakeHeadline(std::nullopt, now, QuorLanguage::tr), "Beklemede · Hazır");
    EXPECT_EQ(wakeHeadline(session(WakeSessionMode::indefinitely(), std::nullopt), now, QuorLanguage::en),
              "∞ · 01:02:03");
    EXPECT_EQ(
        wakeHeadline(session(WakeSessionMode::duration(7200), start.addSecs(7200)), now, QuorLanguage::en),
        "57:57");
    EXPECT_EQ(wakeHeadline(session(WakeSessionMode::duration(60), start.addSecs(60)), now, QuorLanguage::en),
              "00:00")
        << "an overdue end reads zero";
    EXPECT_EQ(
        wakeHeadline(session(WakeSessionMode::whileAppRunning("org.gnome.Builder", "Builder"), std::nullopt),
                     now, QuorLanguage::en),
        "Builder · 01:02:03");
    EXPECT_EQ(wakeHeadline(session(WakeSessionMode::whileFileActive("/srv/render/out.mov", 30), std::nullopt),
                           now, QuorLanguage::en),
              "out.mov · 01:02:03");
    EXPECT_EQ(
        wakeHeadline(session(WakeSessionMode::untilBatteryPercent(20), std::nullopt), now, QuorLanguage::en),
        "≥ 20% · 01:02:03");
}

TEST(WakeTelemetryChipUIStateTest, PowerWarnsNearTheBatteryGuard) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    BatteryPowerState battery;
    battery.hasBattery = true;
    battery.isPluggedIn = false;
    battery.chargePercent = 20;
    WakeTelemetryChipUIState chip = wakePowerChip(battery, 15, QuorLanguage::en);
    EXPECT_EQ(chip.value, "20% · Battery");
    EXPECT_EQ(chip.symbol, "battery.75percent");
    EXPECT_EQ(chip.color, tokens.warning);
    battery.chargePercent = 21;
    EXPECT_EQ(wakePowerChip(battery, 15, QuorLanguage::en).color, tokens.success);
    EXPECT_EQ(wakePowerChip(battery, 15, QuorLanguage::tr).value, "21% · Pil");
    battery.chargePercent = 5;
    battery.isPluggedIn = true;
    chip = wakePowerChip(battery, 15, QuorLanguage::en);
    EXPECT_EQ(chip.value, "5% · AC");
    EXPECT_EQ(chip.symbol, "bolt.batteryblock.fill");
    EXPECT_EQ(chip.color, tokens.success) << "on the charger a low charge is no warning";
    chip = wakePowerChip(BatteryPowerState::noBattery(), 15, QuorLanguage::tr);
    EXPECT_EQ(chip.value, "AC Desktop");
    EXPECT_EQ(chip.title, "Güç");
}

TEST(WakeTelemetryChipUIStateTest, NetworkSwitchesToMegabytesAtOneThousandTwentyFour) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    const std::vector<std::tuple<double, QString, QColor>> cases{
        {-3, "0 KB/s", tokens.textPrimary}, {499.4, "499 KB/s", tokens.textPrimary},
        {500, "500 KB/s", tokens.success},  {1023.4, "1023 KB/s", tokens.success},
        {1024, "1.0 MB/s", tokens.success}, {1536, "1.5 MB/s", tokens.success},
    };
    for (const auto& [rate, value, color] : cases) {
        const WakeTelemetryChipUIState chip = wakeNetworkChip(rate, QuorLanguage::en);
        EXPECT_EQ(chip.value, value) << rate;
        EXPECT_EQ(chip.color, color) << rate;
    }
}

TEST(WakeTelemetryChipUIStateTest, CpuAudioAndThermalChips) {
    const QuorGlassTokens& tokens = quorGlassTokens();
    SystemEnvironmentSnapshot environment;
    environment.cpuUsagePercent = 70;
    environment.thermalLevel = WakeThermalLevel::critical;
    environment.totalDisplayCount = 3;
    environment.externalDisplayCount = 2;
    std::vector<WakeTelemetryChipUIState> chips =
        wakeTelemetryChips(environment, WakeSettings{}, QuorLanguage::tr);
    EXPECT_EQ(chips[1].value, "3 (2 harici)");
    EXPECT_EQ(chips[2].value, "70%");
    EXPECT_EQ(chips[2].color, tokens.warning);
    EXPECT_EQ(chips[4].value, "Sessiz");
    EXPECT_EQ(chips[4].color, tokens.textMuted);
    EXPECT_EQ(chips[5].value, "Kritik");
    EXPECT_EQ(chips[5].color, tokens.danger);
    environment.cpuUsagePercent = 69.4;
    environment.isAudioPlaying = true;
    environment.thermalLevel = WakeThermalLevel::serious;
    chips = wakeTelemetryChips(environment, WakeSettings{}, QuorLanguage::en);
    EXPECT_EQ(chips[2].value, "69%");
    EXPECT_EQ(chips[2].color, tokens.textPrimary);
    EXPECT_EQ(chips[4].symbol, "speaker.wave.2.fill");
    EXPECT_EQ(chips[4].value, "Playing");
    EXPECT_EQ(chips[5].value, "Hot");
    EXPECT_EQ(chips[5].color, tokens.warning);
}

TEST(WakePolicyCardUIStateTest, ClosedDisplaySubtitleTakesTheFirstCaseThatHolds) {
    const auto active = ClamshellGuardState::active(4242);
    const auto activating = ClamshellGuardState::activating();
    const auto inactive = ClamshellGuardState::inactive();
    struct Case {
        ClamshellGuardState guard;
        bool preference;
        bool pluggedIn;
        bool authorized;
        const char* english;
    };
    const Case cases[] = {
        {activating, true, false, true, "Authorizing & enabling..."},
        {active, true, false, false, "Active · Cancels & sleeps instantly if charger unplugs"},
        {inactive, true, true, false,
         "Remembered · Auto-activates whenever you start an awake session on AC"},
        {inactive, true, false, true,
         "Remembered (Paused on battery) · Auto-activates when AC charger connects"},
        {inactive, false, true, true, "Permission remembered (passwordless) · Runs with lid closed"},
        {inactive, false, true, false, "Keep working with lid closed (1-time admin approval — remembered)"},
        {inactive, false, false, true, "Locked on battery (connect AC charger to enable)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            wakeClosedDisplaySubtitle(c.guard, c.preference, c.pluggedIn, c.authorized, QuorLanguage::en),
            c.english);
    }
    EXPECT_EQ(wakeClosedDisplaySubtitle(inactive, false, false, false, QuorLanguage::tr),
              "Pilde kilitli — açmak için şarj kablosunu takın");
}

TEST(WakePolicyCardUIStateTest, ClosedDisplaySwitchIsDisabledByItsTwoRules) {
    using E = ClamshellEligibility;
    const auto inactive = ClamshellGuardState::inactive();
    EXPECT_FALSE(
        isWakeClosedDisplaySwitchEnabled(ClamshellGuardState::activating(), E::eligible, true, true));
    EXPECT_FALSE(isWakeClosedDisplaySwitchEnabled(inactive, E::blockedNoACPower, false, false));
    EXPECT_FALSE(isWakeClosedDisplaySwitchEnabled(inactive, E::blockedThermal, false, false));
    EXPECT_TRUE(isWakeClosedDisplaySwitchEnabled(inactive, E::blockedNoACPower, true, false))
        << "can be turned off";
    EXPECT_TRUE(isWakeClosedDisplaySwitchEnabled(inactive, E::blockedNoACPower, false, true));
    EXPECT_TRUE(isWakeClosedDisplaySwitchEnabled(inactive, E::eligible, false, false));
}

}  // namespace
}  // namespace tavigo::testing
