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
        QDBusConnection(QStringLiteral("not-connected")),
        QStringLiteral("john"),
        {folder_.filePath(QStringLiteral("a")), folder_.filePath(QStringLiteral("b"))}};

    void writeScript(const QString& folder, QFileDevice::Permissions permissions) {
        QDir(folder_.path()).mkpath(folder);
        QFile script(folder_.filePath(folder + QStringLiteral("/clamshell-guard.sh")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.close();
        script.setPermissions(permissions);
    }
};

TEST_F(ClamshellGuardServiceWithoutHelperTest, FindsTheFirstExecutableBundledScript) {
    EXPECT_FALSE(service_.bundledGuardScriptURL().has_value());
    writeScript(QStringLiteral("a"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writeScript(QStringLiteral("b"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(service_.bundledGuardScriptURL(), folder_.filePath(QStringLiteral("b/clamshell-guard.sh")));
}

TEST_F(ClamshellGuardServiceWithoutHelperTest, RequiresAuthorizationWhenPromptingIsNotAllowed) {
    EXPECT_EQ(service_.activate(std::nullopt, 1, false).error(),
              ClamshellActivationError::authorizationRequired());
    EXPECT_EQ(service_.activate(std::nullopt, 1, true).error(),
              ClamshellActivationError::guardScriptMissing());
    EXPECT_EQ(service_.installPersistentAuthorization(std::nullopt).error(),
              ClamshellActivationError::guardScriptMissing());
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
