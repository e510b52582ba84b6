#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <vector>

#include "app/UnixQuitSignals.h"

namespace tavigo {
namespace {

void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "tavigo_app_tests";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
}

void runEventLoop(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST(UnixQuitSignalsTest, TheFirstOfManySignalsAsksOnceToQuitOnTheEventLoop) {
    ensureApplication();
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
    ensureApplication();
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
