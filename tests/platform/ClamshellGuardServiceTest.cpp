#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/clamshell/ClamshellGuardService.h"

namespace tavigo {
namespace {

BatteryPowerState power(bool hasBattery, bool pluggedIn) {
    BatteryPowerState state;
    state.hasBattery = hasBattery;
    state.isPluggedIn = pluggedIn;
    return state;
}

TEST(ClamshellGuardServiceTest, EvaluatesEligibility) {
    struct Case {
        BatteryPowerState power;
        WakeThermalLevel thermal;
        ClamshellEligibility expected;
    };
    const std::vector<Case> cases{
        {power(false, true), WakeThermalLevel::critical, ClamshellEligibility::notApplicableDesktop},
        {power(true, false), WakeThermalLevel::critical, ClamshellEligibility::blockedNoACPower},
        {power(true, true), WakeThermalLevel::serious, ClamshellEligibility::blockedThermal},
        {power(true, true), WakeThermalLevel::critical, ClamshellEligibility::blockedThermal},
        {power(true, true), WakeThermalLevel::fair, ClamshellEligibility::eligible},
        {power(true, true), WakeThermalLevel::nominal, ClamshellEligibility::eligible},
    };
    for (const auto& [state, thermal, expected] : cases) {
        EXPECT_EQ(ClamshellGuardService::evaluateEligibility(state, thermal), expected)
            << enumToString(thermal).toStdString();
    }
}

TEST(ClamshellGuardServiceTest, ReadsEveryReasonCodeAndTreatsOtherWordsAsUnknown) {
    for (const auto reason : allCases<ClamshellDeactivationReason>()) {
        EXPECT_EQ(clamshellDeactivationReason(enumToString(reason)), reason);
    }
    EXPECT_EQ(enumToString(ClamshellDeactivationReason::userStopped), QStringLiteral("stop_requested"));
    EXPECT_EQ(clamshellDeactivationReason(u"overheated"), ClamshellDeactivationReason::unknown);
}

class ClamshellGuardServiceWithoutHelperTest : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
    ClamshellGuardService service_{
        ClamshellAuthorizationInstaller(folder_.filePath(QStringLiteral("missing-helper"))),
        QDBusConnection(QStringLiteral("not-connected")), QStringLiteral("tavigo-no-such-user")};
};

TEST_F(ClamshellGuardServiceWithoutHelperTest, OffersTheGuardScriptBuiltIntoTheExecutable) {
    EXPECT_EQ(service_.bundledGuardScriptURL(), ClamshellAuthorizationInstaller::builtInGuardScriptPath);
}

TEST_F(ClamshellGuardServiceWithoutHelperTest, RequiresAuthorizationWhenPromptingIsNotAllowed) {
    const QString missing = folder_.filePath(QStringLiteral("clamshell-guard.sh"));
    EXPECT_EQ(service_.activate(std::nullopt, 1, false).error(),
              ClamshellActivationError::authorizationRequired());
    EXPECT_EQ(service_.activate(missing, 1, true).error(), ClamshellActivationError::guardScriptMissing());
    EXPECT_EQ(service_.installPersistentAuthorization(missing).error(),
              ClamshellActivationError::guardScriptMissing());
    EXPECT_EQ(service_.installPersistentAuthorization(std::nullopt).error(),
              ClamshellActivationError::authorizationFailed(
                  QStringLiteral("Invalid username or helper install path")))
        << "the built-in script is found; the account is not";
    EXPECT_FALSE(service_.hasActiveGuardSession());
}

TEST_F(ClamshellGuardServiceWithoutHelperTest, CompletesAStopRequestAtOnceWhenNoSessionIsHeld) {
    bool completed = false;
    service_.requestStop(ClamshellDeactivationReason::userStopped, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(service_.pollUnexpectedExit().has_value());
    EXPECT_FALSE(service_.isKernelSleepDisabled());
}

}  // namespace
}  // namespace tavigo
