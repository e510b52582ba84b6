#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ClamshellGuardRig.h"

namespace tavigo::testing {
namespace {

const QString kSession = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");

// The installed helper called directly through `sudo -n`, as any user the rule names could call it.
class ClamshellGuardHelperRootTest : public ClamshellGuardRig {
  protected:
    void SetUp() override {
        ClamshellGuardRig::SetUp();
        if (!HasFatalFailure()) {
            installHelper(configuredGuardScript());
        }
    }

    int runHelper(const QStringList& arguments) const {
        const auto run = installer_->runPasswordlessHelper(arguments, false);
        return run ? run->exitStatus : -1;
    }

    QString outside() const { return path(QStringLiteral("outside")); }
};

TEST_F(ClamshellGuardHelperRootTest, RefusesHostileArgumentsWithoutTouchingAnything) {
    const QString pid = QString::number(getpid());
    const std::vector<QStringList> attempts{
        {},
        {QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("../../etc")},
        {QStringLiteral("run"), QStringLiteral("1"), kSession + QStringLiteral("/../../outside")},
        {QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("0A1B2C3D 4E5F-4A6B-8C7D-9E0F1A2B3C4D")},
        {QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("0A1B2C3D'4E5F-4A6B-8C7D-9E0F1A2B3C4D")},
        {QStringLiteral("run"), QStringLiteral("1"), kSession + u' '},
        {QStringLiteral("run"), QStringLiteral("1"), kSession.toLower()},
        {QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("*")},
        {QStringLiteral("run"), QStringLiteral("-5"), kSession},
        {QStringLiteral("run"), QStringLiteral("0"), kSession},
        {QStringLiteral("run"), QStringLiteral("01"), kSession},
        {QStringLiteral("run"), QStringLiteral("1x"), kSession},
        {QStringLiteral("run"), QStringLiteral("99999999999"), kSession},
        {QStringLiteral("run"), QStringLiteral("$(touch /tmp/tavigo-pwned)"), kSession},
        {QStringLiteral("run"), pid, kSession, QStringLiteral("extra")},
        {QStringLiteral("run"), pid},
        {QStringLiteral("stop"), QStringLiteral("../../outside"), QStringLiteral("stop_requested")},
        {QStringLiteral("stop"), kSession, QStringLiteral("../reason")},
        {QStringLiteral("stop"), kSession, QStringLiteral("stop_requested; rm -rf /")},
        {QStringLiteral("stop"), kSession},
        {QStringLiteral("restore"), QStringLiteral("now")},
        {QStringLiteral("version"), QStringLiteral("--help")},
        {QStringLiteral("/bin/sh")},
    };
    ASSERT_TRUE(QDir().mkpath(outside()));
    const QStringList before = snapshot();
    for (const QStringList& arguments : attempts) {
        EXPECT_EQ(runHelper(arguments), 2) << arguments.join(u' ').toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/tavigo-pwned")));
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardHelperRootTest, RefusesLinksInsideTheRuntimeRoot) {
    ASSERT_TRUE(QDir().mkpath(runtimeRoot()));
    ASSERT_TRUE(QDir().mkpath(outside()));
    ASSERT_TRUE(QFile::link(outside(), runtimeRoot() + u'/' + kSession));
    const QStringList before = snapshot();

    EXPECT_EQ(runHelper({QStringLiteral("run"), QString::number(getpid()), kSession}), 2);
    EXPECT_EQ(runHelper({QStringLiteral("stop"), kSession, QStringLiteral("stop_requested")}), 2);
    EXPECT_EQ(runHelper({QStringLiteral("restore")}), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(QDir(outside()).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardHelperRootTest, RefusesARuntimeRootThatIsALink) {
    ASSERT_TRUE(QDir().mkpath(outside()));
    ASSERT_TRUE(QFile::link(outside(), runtimeRoot()));
    EXPECT_EQ(runHelper({QStringLiteral("run"), QString::number(getpid()), kSession}), 2);
    EXPECT_EQ(runHelper({QStringLiteral("stop"), kSession, QStringLiteral("stop_requested")}), 2);
    EXPECT_EQ(runHelper({QStringLiteral("restore")}), 2);
    EXPECT_TRUE(QDir(outside()).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

TEST_F(ClamshellGuardHelperRootTest, CreatesItsFoldersRootOwnedAndReadableByAll) {
    auto guard = installer_->spawnPasswordlessGuard(getpid(), kSession);
    ASSERT_NE(guard, nullptr);
    const QString session = runtimeRoot() + u'/' + kSession;
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(session + QStringLiteral("/active")); }));
    for (const QString& folder : {runtimeRoot(), session}) {
        const QFileInfo info(folder);
        EXPECT_EQ(info.ownerId(), 0u);
        EXPECT_EQ(info.groupId(), 0u);
        EXPECT_EQ(info.permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                   QFileDevice::WriteUser | QFileDevice::ExeUser |
                                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther)
            << folder.toStdString();
    }
    EXPECT_EQ(runHelper({QStringLiteral("run"), QString::number(getpid()), kSession}), 2)
        << "a session runs once";
    EXPECT_EQ(runHelper({QStringLiteral("stop"), kSession, QStringLiteral("thermal_guard")}), 0);
    EXPECT_EQ(guard->waitForExit(std::chrono::seconds(10)), 0);
    EXPECT_TRUE(waitUntil([&] { return guardInhibitorCount() == 0; }));
}

}  // namespace
}  // namespace tavigo::testing
