#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "ClamshellGuardRig.h"

namespace tavigo::testing {
namespace {

using namespace std::chrono_literals;
using Reason = ClamshellDeactivationReason;

// The real helper, installed by the service's own first activation.
class ClamshellGuardServiceRootTest : public ClamshellGuardRig {
  protected:
    void SetUp() override {
        ClamshellGuardRig::SetUp();
        if (!HasFatalFailure()) {
            script_ = configuredGuardScript();
        }
    }

    Result<ClamshellActivationOutcome, ClamshellActivationError> activate(int parentPID) {
        return service_->activate(script_, parentPID, true);
    }

    // The reason the service reports once the guard ended on its own; absent after ten seconds.
    std::optional<Reason> awaitUnexpectedExit() {
        std::optional<Reason> reason;
        waitUntil([&] { return (reason = service_->pollUnexpectedExit()).has_value(); });
        return reason;
    }

    QString script_;
};

TEST_F(ClamshellGuardServiceRootTest, ActivatesHoldsTheLidInhibitorAndStops) {
    EXPECT_FALSE(service_->isKernelSleepDisabled());
    const auto first = activate(getpid());
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->authorizedJustNow);
    ASSERT_TRUE(first->guardPID.has_value());
    EXPECT_TRUE(service_->hasActiveGuardSession());
    EXPECT_EQ(inhibitors(), (std::vector<ListedInhibitor>{{QStringLiteral("handle-lid-switch:sleep:idle"),
                                                           QStringLiteral("Tavigo Closed-Display Guard"),
                                                           QStringLiteral("block"), 0}}));
    EXPECT_TRUE(service_->isKernelSleepDisabled());
    EXPECT_FALSE(service_->pollUnexpectedExit().has_value());

    const QStringList sessions = sessionFolders();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(sessions.front())
                    .hasMatch());
    EXPECT_EQ(readTrimmed(runtimeRoot() + u'/' + sessions.front() + QStringLiteral("/active")),
              QString::number(*first->guardPID));
    EXPECT_EQ(kill(*first->guardPID, 0), 0) << "the reported pid is a running process";

    std::atomic<bool> completed = false;
    service_->requestStop(Reason::userStopped, [&] { completed = true; });
    EXPECT_FALSE(service_->hasActiveGuardSession());
    ASSERT_TRUE(waitUntil([&] { return completed.load(); }));
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_FALSE(service_->isKernelSleepDisabled());
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }));

    const auto second = activate(getpid());
    ASSERT_TRUE(second.ok());
    EXPECT_FALSE(second->authorizedJustNow);
    EXPECT_EQ(guardInhibitorCount(), 1);
    service_->requestStopSynchronously(Reason::sessionEnded);
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardServiceRootTest, AGuardWhoseParentDiesEndsWithParentExited) {
    auto parent = ChildProcess::start({QStringLiteral("/bin/sleep"), QStringLiteral("600")});
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(activate(parent->pid()).ok());
    ASSERT_EQ(guardInhibitorCount(), 1);

    parent->terminate();
    ASSERT_TRUE(parent->waitForExit(10s).has_value());
    EXPECT_EQ(awaitUnexpectedExit(), Reason::parentExited);
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }))
        << "the folder goes once its reason is read";
}

TEST_F(ClamshellGuardServiceRootTest, RefusesToStartWithoutTheAdapter) {
    setAdapterOnline(false);
    EXPECT_EQ(activate(getpid()).error(), ClamshellActivationError::noACPower());
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(sessionFolders().isEmpty()) << "the folder goes once its reason is read";
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardServiceRootTest, EndsWhenTheAdapterIsUnpluggedAndSuspendsOnlyWithTheLidClosed) {
    for (const bool lidClosed : {false, true}) {
        setAdapterOnline(true);
        setLidClosed(lidClosed);
        const int suspendsBefore = suspendCalls();
        ASSERT_TRUE(activate(getpid()).ok());
        ASSERT_EQ(guardInhibitorCount(), 1);

        setAdapterOnline(false);
        EXPECT_EQ(awaitUnexpectedExit(), Reason::acUnplugged) << "lid closed: " << lidClosed;
        EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
        EXPECT_TRUE(waitUntil([&] { return suspendCalls() == suspendsBefore + (lidClosed ? 1 : 0); }));
    }
    EXPECT_EQ(suspendCalls(), 1);
}

TEST_F(ClamshellGuardServiceRootTest, ReportsAReasonThatIsNoCodeAsUnknown) {
    ASSERT_TRUE(activate(getpid()).ok());
    const QString session = sessionFolders().value(0);
    QFile reason(runtimeRoot() + u'/' + session + QStringLiteral("/reason"));
    ASSERT_TRUE(reason.open(QIODevice::WriteOnly));
    reason.write("overheated\n");
    reason.close();
    EXPECT_EQ(service_->pollUnexpectedExit(), Reason::unknown);
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }))
        << "the guard ends once a reason is written";
}

TEST_F(ClamshellGuardServiceRootTest, ForcedRestoreEndsTheGuard) {
    ASSERT_TRUE(activate(getpid()).ok());
    EXPECT_TRUE(service_->forceRestoreNormalSleep());
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }));
}

TEST_F(ClamshellGuardServiceRootTest, RevokingStopsTheGuardAndRemovesTheAuthorization) {
    ASSERT_TRUE(activate(getpid()).ok());
    ASSERT_EQ(service_->authorizationStatus(), ClamshellAuthorizationStatus::authorized(2));

    ASSERT_TRUE(service_->revokePersistentAuthorization().ok());
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_EQ(service_->authorizationStatus(), ClamshellAuthorizationStatus::notAuthorized());
    EXPECT_FALSE(QFileInfo::exists(helperPath()));
    EXPECT_FALSE(QFileInfo::exists(runtimeRoot()));
    EXPECT_TRUE(QDir(path(QStringLiteral("sudoers.d"))).isEmpty());
    EXPECT_EQ(service_->activate(script_, getpid(), false).error(),
              ClamshellActivationError::authorizationRequired());
}

TEST_F(ClamshellGuardServiceRootTest, DestroyingTheServiceStopsItsGuard) {
    ASSERT_TRUE(activate(getpid()).ok());
    service_.reset();
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }));
}

TEST_F(ClamshellGuardServiceRootTest, IgnoresLidInhibitorsOfOtherHolders) {
    // A desktop's power daemon holds one while docked; "restore" could never clear it.
    auto desktop = ChildProcess::start(
        {QStringLiteral("/usr/bin/env"), QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS=") + bus_.address(),
         QStringLiteral("/usr/bin/systemd-inhibit"), QStringLiteral("--what=handle-lid-switch"),
         QStringLiteral("--who=GNOME"), QStringLiteral("--why=External monitor attached"),
         QStringLiteral("--mode=block"), QStringLiteral("/bin/sleep"), QStringLiteral("600")});
    ASSERT_NE(desktop, nullptr);
    ASSERT_TRUE(waitUntil([&] { return inhibitors().size() == 1; }));
    EXPECT_FALSE(service_->isKernelSleepDisabled());
    desktop->terminate();
}

}  // namespace
}  // namespace tavigo::testing
