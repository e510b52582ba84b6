#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "TestEventLoop.h"
#include "app/UnixQuitSignals.h"

namespace tavigo {
namespace {

// Lets the event loop run, as the GUI thread would.
void runEventLoop(int milliseconds) {
    testing::runEventLoopUntil([] { return false; }, milliseconds);
}

TEST(UnixQuitSignalsTest, TheFirstOfManySignalsAsksOnceToQuitOnTheEventLoop) {
    testing::testApplication();
    UnixQuitSignals quitSignals;
    ASSERT_TRUE(quitSignals.isInstalled());
    std::vector<int> requests;
    QObject::connect(&quitSignals, &UnixQuitSignals::quitRequested,
                     [&](int signalNumber) { requests.push_back(signalNumber); });

    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGINT), 0);
    // Handled, not delivered: the process is still here, and nothing reached the handler's owner yet.
    EXPECT_TRUE(requests.empty());
    runEventLoop(200);
    ASSERT_EQ(::raise(SIGHUP), 0);
    runEventLoop(200);
    EXPECT_EQ(requests, std::vector<int>{SIGTERM});
}

TEST(UnixQuitSignalsTest, OnlyOneInstanceAtATimeAndTheOldHandlersReturn) {
    testing::testApplication();
    {
        UnixQuitSignals first;
        UnixQuitSignals second;
        EXPECT_TRUE(first.isInstalled());
        EXPECT_FALSE(second.isInstalled());
    }
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    UnixQuitSignals again;
    EXPECT_TRUE(again.isInstalled());
}

}  // namespace
}  // namespace tavigo
