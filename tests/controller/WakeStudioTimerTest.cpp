#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>

#include "ControllerRig.h"
#include "controller/seams/SystemWakeClock.h"

namespace tavigo::testing {
namespace {

// The timers registered with the event loop for `object` and all its children.
QList<QAbstractEventDispatcher::TimerInfo> timersOf(const QObject& object) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QList<QAbstractEventDispatcher::TimerInfo> timers =
        dispatcher->registeredTimers(const_cast<QObject*>(&object));
    for (const QObject* child : object.findChildren<QObject*>()) {
        timers += dispatcher->registeredTimers(const_cast<QObject*>(child));
    }
    return timers;
}

class WakeStudioTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto clock = std::make_unique<SystemWakeClock>();
        clock_ = clock.get();
        rig_.makeWithClock(std::move(clock));
        rig_.tasks->releaseAll();
    }

    QList<QAbstractEventDispatcher::TimerInfo> timers() const {
        return timersOf(*clock_) + timersOf(*controller());
    }
    const WakeStudioViewModel* controller() const { return &const_cast<ControllerRig&>(rig_).vm(); }

    ControllerRig rig_;
    SystemWakeClock* clock_{};
};

TEST_F(WakeStudioTimerTest, AnIdleControllerOwnsNoTimer) {
    EXPECT_TRUE(timers().isEmpty());
    rig_.vm().setStudioWindowVisible(true);
    EXPECT_EQ(timers().size(), 1);
    rig_.vm().setStudioWindowVisible(false);
    EXPECT_TRUE(timers().isEmpty()) << "no session, no live rule, no visible window";
}

TEST_F(WakeStudioTimerTest, ReschedulingToTheSameIntervalKeepsTheTimer) {
    rig_.vm().setPopoverVisible(true);
    const auto before = timers();
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before.front().interval, 1000);
    rig_.vm().rescheduleMainLoop();
    rig_.vm().setStudioWindowVisible(true);
    const auto after = timers();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.front().timerId, before.front().timerId);
}

TEST_F(WakeStudioTimerTest, AToastOwnsItsClearingTimerUntilCleared) {
    rig_.vm().clearHistory();
    const auto running = timers();
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running.front().interval, 3200);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace tavigo::testing
