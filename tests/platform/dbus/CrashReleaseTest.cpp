#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>

#include "PowerPeers.h"

namespace tavigo {
namespace {

TEST(CrashRelease, AKilledHolderLeavesNoInhibitorsBehind) {
    testing::PowerPeers peers;
    ASSERT_EQ(peers.failure(), "") << peers.failure().toStdString();

    QProcess holder;
    holder.start(TAVIGO_INHIBITOR_HOLDER, {peers.systemDaemon().address(), peers.sessionDaemon().address()});
    ASSERT_TRUE(holder.waitForReadyRead(15000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readLine().trimmed(), "held");
    EXPECT_EQ(peers.logindInhibitors(),
              (QStringList{"idle|Tavigo|Held by a child|block", "sleep:idle|Tavigo|Held by a child|block",
                           "sleep|Tavigo|Held by a child|delay"}));

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_EQ(holder.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(peers.waitForLogindInhibitors({}), QStringList())
        << "the kernel closed the holder's descriptors";
}

}  // namespace
}  // namespace tavigo
