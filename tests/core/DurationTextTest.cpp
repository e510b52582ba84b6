#include <gtest/gtest.h>

#include <limits>

#include "core/engine/WakeSessionEngine.h"

namespace tavigo {
namespace {

struct Case {
    double seconds;
    const char* expected;
};

TEST(DurationText, CompactCountdownRoundsUp) {
    const Case cases[] = {{0, "0s"},     {-3, "0s"},     {45, "45s"},     {59.2, "1m"},    {59, "59s"},
                          {90, "1m"},    {119.5, "2m"},  {3599, "59m"},   {3599.5, "1:00"}, {3600, "1:00"},
                          {7325, "2:02"}, {36000, "10:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(WakeSessionEngine::formatCompactCountdown(c.seconds), c.expected) << c.seconds;
    }
}

TEST(DurationText, ClockDurationRoundsDown) {
    const Case cases[] = {{0, "00:00"},       {65.9, "01:05"},      {3599.9, "59:59"},  {3600, "01:00:00"},
                          {7325, "02:02:05"}, {-10, "00:00"},       {3570, "59:30"},    {360000, "100:00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(WakeSessionEngine::formatClockDuration(c.seconds), c.expected) << c.seconds;
    }
}

TEST(DurationText, HumanDurationRoundsMinutesHalfAwayFromZero) {
    struct HumanCase {
        double seconds;
        const char* english;
        const char* turkish;
    };
    const HumanCase cases[] = {
        {0, "0s", "0 sn"},          {29, "29s", "29 sn"},        {29.4, "29s", "29 sn"},
        {30, "1m", "1 dk"},         {59.2, "1m", "1 dk"},        {90, "2m", "2 dk"},
        {3570, "1h", "1 sa"},       {3599.5, "1h", "1 sa"},      {5400, "1h 30m", "1 sa 30 dk"},
        {7200, "2h", "2 sa"},       {7325, "2h 2m", "2 sa 2 dk"}, {-5, "0s", "0 sn"},
    };
    for (const HumanCase& c : cases) {
        EXPECT_EQ(WakeSessionEngine::formatHumanDuration(c.seconds, false), c.english) << c.seconds;
        EXPECT_EQ(WakeSessionEngine::formatHumanDuration(c.seconds, true), c.turkish) << c.seconds;
    }
}

TEST(DurationText, NonFiniteInputReadsAsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(WakeSessionEngine::formatCompactCountdown(nan), "0s");
    EXPECT_EQ(WakeSessionEngine::formatClockDuration(-std::numeric_limits<double>::infinity()), "00:00");
    EXPECT_FALSE(WakeSessionEngine::formatHumanDuration(std::numeric_limits<double>::infinity(), false).isEmpty());
}

}  // namespace
}  // namespace tavigo
