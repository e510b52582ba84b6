#include <unistd.h>

#include <QFile>

#include "ClamshellGuardRig.h"

namespace tavigo::testing {
namespace {

using Error = ClamshellActivationError;

// Stand-in helpers that answer the session protocol in one particular way each, to pin down how the
// service reads them. Each records the "stop" and "restore" calls it gets in @ROOT@/stops, and both
// end the stand-in guard.
class ClamshellGuardActivationRootTest : public ClamshellGuardRig {
  protected:
    Result<ClamshellActivationOutcome, ClamshellActivationError> activateWith(const QByteArray& runBody) {
        installHelper(
            fakeGuardScript("dir=@RUNTIME@/$3\n"
                            "case $1 in\n"
                            "run) mkdir -p \"$dir\"; echo $$ > @ROOT@/guard.pid; " +
                            runBody +
                            " ;;\n"
                            "stop|restore) echo \"$*\" >> @ROOT@/stops; kill $(cat @ROOT@/guard.pid) ;;\n"
                            "esac"));
        return service_->activate(std::nullopt, getpid(), false);
    }

    QString stops() const {
        QFile file(path(QStringLiteral("stops")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(ClamshellGuardActivationRootTest, MapsWhatTheGuardWroteOrHowItEnded) {
    struct Case {
        QByteArray runBody;
        Result<ClamshellActivationOutcome, ClamshellActivationError> expected;
    };
    const std::vector<Case> cases{
        {"echo 4242 > \"$dir/active\"; exec sleep 600", ClamshellActivationOutcome{4242, false}},
        {"echo busy > \"$dir/active\"; exec sleep 600", ClamshellActivationOutcome{std::nullopt, false}},
        {"echo no_ac_at_start > \"$dir/reason\"; exit 1", fail(Error::noACPower())},
        {"echo thermal_guard > \"$dir/reason\"; exec sleep 600",
         fail(Error::guardFailedToStart("thermal_guard"))},
        {"exit 3", fail(Error::guardFailedToStart("exit_3"))},
    };
    for (const auto& [runBody, expected] : cases) {
        EXPECT_EQ(activateWith(runBody), expected) << runBody.toStdString();
        EXPECT_EQ(service_->hasActiveGuardSession(), expected.ok());
        service_->requestStopSynchronously(ClamshellDeactivationReason::sessionEnded);
        EXPECT_TRUE(installer_->runPasswordlessHelper({QStringLiteral("restore")}, false).has_value());
    }
}

TEST_F(ClamshellGuardActivationRootTest, StopsAGuardThatNeverAnswersAndReportsATimeout) {
    EXPECT_EQ(activateWith("exec sleep 600"), fail(Error::guardFailedToStart(QStringLiteral("timeout"))));
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^stop [0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12} stop_requested\n$"))
                    .match(stops())
                    .hasMatch())
        << stops().toStdString();
}

TEST_F(ClamshellGuardActivationRootTest, AcceptsASilentGuardWhileItsLidInhibitorIsHeld) {
    const auto outcome = activateWith(
        "DBUS_SYSTEM_BUS_ADDRESS='@BUS@' exec systemd-inhibit --what=handle-lid-switch "
        "--who='Tavigo Closed-Display Guard' --why=test --mode=block sleep 600");
    EXPECT_EQ(outcome, (ClamshellActivationOutcome{std::nullopt, false}));
    EXPECT_TRUE(service_->hasActiveGuardSession());
    EXPECT_FALSE(service_->pollUnexpectedExit().has_value()) << "alive by logind's word";
    service_->requestStopSynchronously(ClamshellDeactivationReason::userStopped);
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

}  // namespace
}  // namespace tavigo::testing
