#include <gtest/gtest.h>

#include <QTimeZone>

#include "XvfbDisplay.h"
#include "platform/pulse/ActivityPulseService.h"

namespace tavigo {
namespace {

using testing::XvfbDisplay;

class RecordingDeclarer final : public UserActivityDeclarer {
  public:
    bool declareUserActivity(const QString& reason) override {
        names << reason;
        return true;
    }
    QStringList names;
};

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

bool jiggleOn(const XvfbDisplay& display, UserActivityDeclarer& declarer) {
    ActivityPulseService service(declarer, QuorPermissionCenter({display.name(), false, {}}), display.name());
    return service.pulseIfNeeded(ActivityPulseMode::microCursorJiggle, 120, 60, 60, kNow);
}

TEST(ActivityPulseNudge, ThePointerMovesAndEndsWhereItStarted) {
    const XvfbDisplay display;
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    const struct {
        QString x, y;
    } starts[] = {{"100", "200"}, {"1279", "799"}};  // anywhere, and at the screen's far corner
    for (const auto& start : starts) {
        (void)display.run("xdotool", {"mousemove", start.x, start.y});
        RecordingDeclarer declarer;
        EXPECT_TRUE(jiggleOn(display, declarer));
        EXPECT_TRUE(declarer.names.isEmpty()) << "the nudge replaces the declaration";
        EXPECT_EQ(display.run("xdotool", {"getmouselocation", "--shell"}).section('\n', 0, 1),
                  "X=" + start.x + "\nY=" + start.y);
    }
}

TEST(ActivityPulseNudge, WithoutXtestTheJiggleFallsBackToDeclaringActivity) {
    const XvfbDisplay display({"-extension", "XTEST"});
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    RecordingDeclarer declarer;
    EXPECT_TRUE(jiggleOn(display, declarer));
    EXPECT_EQ(declarer.names, QStringList{"Tavigo idle activity pulse (fallback)"});
}

}  // namespace
}  // namespace tavigo
