// Two real local users, each allowed the helper by the machine's own sudo: neither can touch the
// other's guard, guard a process that is not theirs, learn whether a pid exists, hold more than one
// guard or pile up session folders; and a normal user's guard works end to end.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QUuid>

#include "ClamshellGuardRig.h"
#include "TestSudoersRule.h"

namespace tavigo::testing {
namespace {

using namespace std::chrono_literals;
using Installer = ClamshellAuthorizationInstaller;

QString newSessionID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

class ClamshellGuardUsersRootTest : public ClamshellGuardRig {
  protected:
    void SetUp() override {
        ClamshellGuardRig::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(alice_.isValid()) << alice_.failure().toStdString();
        ASSERT_TRUE(bob_.isValid()) << bob_.failure().toStdString();
        script_ = configuredGuardScript();
        installHelper(script_);
        machineRule_.emplace(ruleFor(alice_) + ruleFor(bob_));
        ASSERT_TRUE(machineRule_->isInPlace()) << machineRule_->failure().toStdString();
    }

    [[nodiscard]] QByteArray ruleFor(const ThrowawayUser& user) const {
        return Installer::buildSudoersRule({user.name(), user.uid()}, helperPath()).value().toUtf8();
    }

    [[nodiscard]] QString sessionFile(const QString& sessionID, const QString& name) const {
        return runtimeRoot() + u'/' + sessionID + u'/' + name;
    }

    [[nodiscard]] bool waitUntilActive(const QString& sessionID) const {
        return waitUntil([&] { return QFileInfo::exists(sessionFile(sessionID, QStringLiteral("active"))); });
    }

    ThrowawayUser alice_;
    ThrowawayUser bob_;
    std::optional<TestSudoersRule> machineRule_;
    QString script_;
};

TEST_F(ClamshellGuardUsersRootTest, AnotherUserCanNeitherStopNorRestoreAGuard) {
    const ScopedProcess parent(processOf(alice_));
    const QString session = newSessionID();
    const ScopedProcess guard(spawnGuardAs(alice_, parent->pid(), session));
    ASSERT_TRUE(guard.isValid());
    ASSERT_TRUE(waitUntilActive(session));
    EXPECT_EQ(readTrimmed(sessionFile(session, QStringLiteral("owner"))), QString::number(alice_.uid()));
    const QStringList before = snapshot();

    EXPECT_EQ(
        runHelperAs(bob_, {QStringLiteral("stop"), session, QStringLiteral("stop_requested")}).exitStatus, 2);
    EXPECT_EQ(runHelperAs(bob_, {QStringLiteral("restore")}).exitStatus, 0);
    // sudo sets SUDO_UID itself and does not let a caller set it.
    const auto spoofed =
        ChildProcess::run(bob_.commandAs({QStringLiteral("/usr/bin/sudo"), QStringLiteral("-n"),
                                          QStringLiteral("SUDO_UID=%1").arg(alice_.uid()), helperPath(),
                                          QStringLiteral("restore")}),
                          ChildProcess::Capture::standardError);
    EXPECT_NE(spoofed.value().exitStatus, 0) << spoofed->output.toStdString();

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(guard->isRunning());
    EXPECT_EQ(guardInhibitorCount(), 1);

    EXPECT_EQ(
        runHelperAs(alice_, {QStringLiteral("stop"), session, QStringLiteral("stop_requested")}).exitStatus,
        0);
    EXPECT_TRUE(guard->waitForExit(10s).has_value());
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardUsersRootTest, RunGuardsOnlyAProcessOfTheCallerAndTellsNothingAboutOthers) {
    const ScopedProcess alicesProcess(processOf(alice_));
    auto ended = ChildProcess::start({QStringLiteral("/bin/true")});
    ASSERT_NE(ended, nullptr);
    ASSERT_TRUE(ended->waitForExit(10s).has_value());
    const QStringList foreignPIDs{QStringLiteral("1"), QString::number(alicesProcess->pid()),
                                  QString::number(ended->pid()), QString::number(getpid())};
    const QStringList before = snapshot();
    QStringList answers;
    for (const QString& pid : foreignPIDs) {
        const ProcessRun run = runHelperAs(bob_, {QStringLiteral("run"), pid, newSessionID()});
        EXPECT_EQ(run.exitStatus, 2) << pid.toStdString();
        answers << run.output;
    }
    answers.removeDuplicates();
    EXPECT_EQ(answers.size(), 1) << "a missing process and another user's are refused alike: "
                                 << answers.join(u'|').toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(guardInhibitorCount(), 0);

    // The legitimate flow for a normal user, through the real sudo and the private logind.
    const ScopedProcess bobsProcess(processOf(bob_));
    const QString session = newSessionID();
    const ScopedProcess guard(spawnGuardAs(bob_, bobsProcess->pid(), session));
    ASSERT_TRUE(waitUntilActive(session));
    EXPECT_EQ(inhibitors(), (std::vector<ListedInhibitor>{{QStringLiteral("handle-lid-switch:sleep:idle"),
                                                           ClamshellGuardService::guardInhibitorWho,
                                                           QStringLiteral("block"), 0}}));
    EXPECT_TRUE(service_->isKernelSleepDisabled());
    bobsProcess->terminate();
    EXPECT_TRUE(guard->waitForExit(10s).has_value());
    EXPECT_EQ(readTrimmed(sessionFile(session, QStringLiteral("reason"))), QStringLiteral("parent_exited"));
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardUsersRootTest, OneGuardPerUserAndEndedSessionsDoNotPileUp) {
    const ScopedProcess parent(processOf(alice_));
    const QString first = newSessionID();
    const ScopedProcess firstGuard(spawnGuardAs(alice_, parent->pid(), first));
    ASSERT_TRUE(waitUntilActive(first));
    const QString second = newSessionID();
    const ScopedProcess secondGuard(spawnGuardAs(alice_, parent->pid(), second));
    ASSERT_TRUE(waitUntilActive(second));
    EXPECT_TRUE(firstGuard->waitForExit(10s).has_value()) << "a user's new guard ends their earlier one";
    EXPECT_EQ(sessionFolders(), QStringList{second});
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 1; }));

    // Guards whose parents die leave their folders for the reason to be read; the next run clears them.
    QString last;
    for (int round = 0; round < 4; ++round) {
        const ScopedProcess shortLived(processOf(alice_));
        last = newSessionID();
        const ScopedProcess guard(spawnGuardAs(alice_, shortLived->pid(), last));
        ASSERT_TRUE(waitUntilActive(last));
        shortLived->terminate();
        ASSERT_TRUE(guard->waitForExit(10s).has_value());
        EXPECT_EQ(sessionFolders(), QStringList{last});
    }
    EXPECT_EQ(readTrimmed(sessionFile(last, QStringLiteral("reason"))), QStringLiteral("parent_exited"));
    setAdapterOnline(false);
    for (int round = 0; round < 3; ++round) {
        last = newSessionID();
        EXPECT_EQ(
            runHelperAs(alice_, {QStringLiteral("run"), QString::number(parent->pid()), last}).exitStatus, 1);
        EXPECT_EQ(sessionFolders(), QStringList{last});
    }
    EXPECT_EQ(
        runHelperAs(alice_, {QStringLiteral("stop"), last, QStringLiteral("stop_requested")}).exitStatus, 0);
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardUsersRootTest, RevokingOneUsersRuleEndsOnlyThatUsersGuards) {
    ASSERT_TRUE(installer_->installPersistentAuthorization(script_, alice_.name()).ok());
    ASSERT_TRUE(installer_->installPersistentAuthorization(script_, bob_.name()).ok());
    const ScopedProcess alicesProcess(processOf(alice_));
    const ScopedProcess bobsProcess(processOf(bob_));
    const QString alices = newSessionID();
    const QString bobs = newSessionID();
    const ScopedProcess aliceGuard(spawnGuardAs(alice_, alicesProcess->pid(), alices));
    const ScopedProcess bobGuard(spawnGuardAs(bob_, bobsProcess->pid(), bobs));
    ASSERT_TRUE(waitUntilActive(alices));
    ASSERT_TRUE(waitUntilActive(bobs));

    ASSERT_TRUE(installer_->revokePersistentAuthorization(bob_.name()).ok());
    EXPECT_TRUE(bobGuard->waitForExit(10s).has_value());
    EXPECT_EQ(sessionFolders(), QStringList{alices});
    EXPECT_TRUE(aliceGuard->isRunning());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 1; }));
    EXPECT_TRUE(QFileInfo::exists(installer_->sudoersFilePath({alice_.name(), alice_.uid()}).value()));
    EXPECT_FALSE(QFileInfo::exists(installer_->sudoersFilePath({bob_.name(), bob_.uid()}).value()));
    EXPECT_TRUE(Installer::isHelperFileSecure(helperPath()));
}

TEST_F(ClamshellGuardUsersRootTest, RootsForcedRestoreEndsEveryUsersGuard) {
    ASSERT_TRUE(service_->activate(script_, getpid(), false).ok());
    const ScopedProcess alicesProcess(processOf(alice_));
    const QString alices = newSessionID();
    const ScopedProcess aliceGuard(spawnGuardAs(alice_, alicesProcess->pid(), alices));
    ASSERT_TRUE(waitUntilActive(alices));
    ASSERT_EQ(guardInhibitorCount(), 2);

    EXPECT_TRUE(service_->forceRestoreNormalSleep());
    EXPECT_FALSE(service_->hasActiveGuardSession());
    EXPECT_TRUE(aliceGuard->waitForExit(10s).has_value());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return sessionFolders().isEmpty(); }));
}

TEST_F(ClamshellGuardUsersRootTest, AUsersInhibitorUnderTheGuardsNameIsNoGuard) {
    openBusToAllUsers();
    const ScopedProcess borrowed(ChildProcess::start(bob_.commandAs(
        {QStringLiteral("/usr/bin/env"), QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS=") + bus_.address(),
         QStringLiteral("/usr/bin/systemd-inhibit"), QStringLiteral("--what=handle-lid-switch"),
         QStringLiteral("--who=") + ClamshellGuardService::guardInhibitorWho, QStringLiteral("--why=test"),
         QStringLiteral("--mode=block"), QStringLiteral("/bin/sleep"), QStringLiteral("600")})));
    ASSERT_TRUE(borrowed.isValid());
    ASSERT_TRUE(waitUntil([&] { return inhibitors().size() == 1; }));
    EXPECT_EQ(inhibitors().front().uid, bob_.uid());
    EXPECT_FALSE(service_->isKernelSleepDisabled());
}

}  // namespace
}  // namespace tavigo::testing
