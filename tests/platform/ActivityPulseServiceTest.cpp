#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include "platform/pulse/ActivityPulseService.h"

namespace tavigo {
namespace {

// Stands in for the power service: records the names it is asked to declare activity under.
class RecordingDeclarer final : public UserActivityDeclarer {
  public:
    bool declareUserActivity(const QString& reason) override {
        names << reason;
        return accepts;
    }
    QStringList names;
    bool accepts = true;
};

const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

class ActivityPulseServiceTest : public ::testing::Test {
  protected:
    bool pulse(ActivityPulseMode mode, double idle, double threshold, double interval,
               qint64 secondsAfterStart) {
        return service.pulseIfNeeded(mode, idle, threshold, interval, kStart.addSecs(secondsAfterStart));
    }

    RecordingDeclarer declarer;
    // No X display: the pointer can never be nudged here.
    ActivityPulseService service{declarer, QuorPermissionCenter({}), QString()};
};

TEST_F(ActivityPulseServiceTest, NothingHappensWhenOffOrTheUserWasActiveLately) {
    EXPECT_FALSE(pulse(ActivityPulseMode::off, 3600, 10, 10, 0));
    EXPECT_FALSE(pulse(ActivityPulseMode::iokitUserActivity, 9, 0, 10, 0)) << "below the ten-second floor";
    EXPECT_FALSE(pulse(ActivityPulseMode::iokitUserActivity, 59, 60, 10, 0));
    EXPECT_TRUE(declarer.names.isEmpty());
}

TEST_F(ActivityPulseServiceTest, ThresholdAndIntervalBelowTenSecondsCountAsTen) {
    EXPECT_TRUE(pulse(ActivityPulseMode::iokitUserActivity, 10, 5, 3, 0));
    EXPECT_FALSE(pulse(ActivityPulseMode::iokitUserActivity, 20, 5, 3, 9));
    EXPECT_TRUE(pulse(ActivityPulseMode::iokitUserActivity, 20, 5, 3, 10));
    EXPECT_EQ(declarer.names, (QStringList{"Tavigo idle activity pulse", "Tavigo idle activity pulse"}));
}

TEST_F(ActivityPulseServiceTest, ResetTimerAllowsTheNextPulseAtOnce) {
    EXPECT_TRUE(pulse(ActivityPulseMode::iokitUserActivity, 60, 30, 60, 0));
    EXPECT_FALSE(pulse(ActivityPulseMode::iokitUserActivity, 60, 30, 60, 9));
    service.resetTimer();
    EXPECT_TRUE(pulse(ActivityPulseMode::iokitUserActivity, 60, 30, 60, 9));
}

TEST_F(ActivityPulseServiceTest, AFailedPulseIsNotRetriedBeforeTheNextInterval) {
    declarer.accepts = false;
    EXPECT_FALSE(pulse(ActivityPulseMode::iokitUserActivity, 60, 30, 30, 0));
    declarer.accepts = true;
    EXPECT_FALSE(pulse(ActivityPulseMode::iokitUserActivity, 60, 30, 30, 29));
    EXPECT_EQ(declarer.names.size(), 1);
    EXPECT_TRUE(pulse(ActivityPulseMode::iokitUserActivity, 60, 30, 30, 30));
}

TEST_F(ActivityPulseServiceTest, WithoutSyntheticInputTheJiggleDeclaresActivityUnderTheFallbackName) {
    EXPECT_TRUE(pulse(ActivityPulseMode::microCursorJiggle, 60, 30, 30, 0));
    EXPECT_EQ(declarer.names, QStringList{"Tavigo idle activity pulse (fallback)"});
}

TEST(ActivityPulseServiceLog, AFailedPulseIsLoggedUnderPower) {
    QTemporaryDir logs;
    QuorAppLogger logger("Tavigo", logs.path());
    RecordingDeclarer refusing;
    refusing.accepts = false;
    ActivityPulseService service(refusing, QuorPermissionCenter({}), QString(), &logger);

    EXPECT_FALSE(service.pulseIfNeeded(ActivityPulseMode::iokitUserActivity, 60, 30, 30, kStart));
    const std::vector<QuorLogEntry> entries = logger.recentEntries(5, QuorLogLevel::debug);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().category, "power");
    EXPECT_EQ(entries.front().message, "Activity pulse failed (iokitUserActivity)");
}

}  // namespace
}  // namespace tavigo
