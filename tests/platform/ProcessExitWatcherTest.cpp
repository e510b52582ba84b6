#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "TestEventLoop.h"
#include "platform/process/ProcessExitWatcher.h"

namespace tavigo {
namespace {

using testing::runEventLoopUntil;
using testing::testApplication;

// The process a pidfd refers to, as the kernel shows it: -1 once that process has been reaped.
QString pidOfDescriptor(int descriptor) {
    QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(descriptor));
    if (!info.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("Pid:")) {
            return QString::fromLatin1(line.mid(4).trimmed());
        }
    }
    return {};
}

struct Watched {
    std::unique_ptr<ProcessExitWatcher> watcher;
    std::shared_ptr<int> exits = std::make_shared<int>(0);
};

// Each test has one child running `sleep 30`, started with fork and exec, that it kills and reaps
// when it says so (else at the end).
class ProcessExitWatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        child_ = fork();
        if (child_ == 0) {
            execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(child_, 0);
    }

    void TearDown() override {
        if (!reaped_) {
            killAndReap();
        }
    }

    void killAndReap() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        reaped_ = true;
    }

    Watched watchChild() const {
        auto result = ProcessExitWatcher::watch(child_);
        if (!result) {
            ADD_FAILURE() << result.error().toStdString();
            return {};
        }
        Watched watched{std::move(*result)};
        QObject::connect(watched.watcher.get(), &ProcessExitWatcher::exited,
                         [exits = watched.exits] { ++*exits; });
        return watched;
    }

    pid_t child_{};
    bool reaped_{};
};

TEST_F(ProcessExitWatcherTest, ReportsOnceWhenTheProcessIsKilled) {
    Watched watched = watchChild();
    ASSERT_TRUE(watched.watcher);
    QCoreApplication::processEvents();
    EXPECT_FALSE(watched.watcher->hasExited());
    EXPECT_EQ(*watched.exits, 0);

    kill(child_, SIGKILL);  // not reaped yet: the exit alone must wake the watcher
    EXPECT_TRUE(runEventLoopUntil([&] { return *watched.exits > 0; }));
    EXPECT_TRUE(watched.watcher->hasExited());
    killAndReap();
    runEventLoopUntil([] { return false; }, 50);
    EXPECT_EQ(*watched.exits, 1);
}

TEST_F(ProcessExitWatcherTest, AProcessAlreadyGoneIsReportedAtOnce) {
    killAndReap();
    Watched watched = watchChild();
    ASSERT_TRUE(watched.watcher);
    EXPECT_TRUE(watched.watcher->hasExited());
    EXPECT_EQ(watched.watcher->descriptor(), -1);
    EXPECT_EQ(*watched.exits, 0) << "reported on the event loop, not inside watch()";
    EXPECT_TRUE(runEventLoopUntil([&] { return *watched.exits > 0; }));
    EXPECT_EQ(*watched.exits, 1);
}

// The descriptor taken at the start names that one process: once it is reaped its pid is free for
// reuse, yet the watcher still reports the exit of the process it was made for.
TEST_F(ProcessExitWatcherTest, HoldsThePidfdTakenAtTheStart) {
    Watched watched = watchChild();
    ASSERT_TRUE(watched.watcher);
    const int descriptor = watched.watcher->descriptor();
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(pidOfDescriptor(descriptor), QString::number(child_));

    killAndReap();
    EXPECT_EQ(pidOfDescriptor(descriptor), QStringLiteral("-1"));
    EXPECT_EQ(watched.watcher->descriptor(), descriptor);
    EXPECT_TRUE(runEventLoopUntil([&] { return *watched.exits > 0; }));
}

TEST_F(ProcessExitWatcherTest, ClosesItsDescriptorWhenDropped) {
    Watched watched = watchChild();
    ASSERT_TRUE(watched.watcher);
    const int descriptor = watched.watcher->descriptor();
    watched.watcher.reset();
    EXPECT_EQ(pidOfDescriptor(descriptor), QString()) << "descriptor still open";
}

TEST(ProcessExitWatcherRefusalTest, RefusesWhatIsNoProcessID) {
    for (const int pid : {0, -1}) {
        EXPECT_FALSE(ProcessExitWatcher::watch(pid).ok()) << pid;
    }
}

}  // namespace
}  // namespace tavigo
