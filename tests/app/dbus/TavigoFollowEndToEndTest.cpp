#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <csignal>
#include <functional>

#include "TavigoEndToEndTest.h"

namespace tavigo::testing {
namespace {

// `tavigo status --follow` against the real instance, its output read line by line as it comes.
class TavigoFollowEndToEndTest : public TavigoEndToEndTest {
  protected:
    void follow(const QString& format) {
        follower_ = startTavigo({"status", "--follow", "--format", format});
        QObject::connect(follower_.get(), &QProcess::readyReadStandardOutput, [this] {
            while (follower_->canReadLine()) {
                lines_ << QString::fromUtf8(follower_->readLine()).chopped(1);
            }
        });
    }

    // Waits for the line after the `count` already read.
    bool waitForLines(qsizetype count) {
        return runEventLoopUntil([&] { return lines_.size() >= count; }, kGenerousMs);
    }

    std::unique_ptr<QProcess> follower_;
    QStringList lines_;
};

QJsonObject waybar(const char* cssClass, const char* text, const char* tooltip) {
    return {{"class", cssClass},
            {"percentage", 0},
            {"text", QString::fromUtf8(text)},
            {"tooltip", QString::fromUtf8(tooltip)}};
}

TEST_F(TavigoFollowEndToEndTest, WaybarLinesFollowStartPauseResumeAndStopAndNothingElse) {
    writeSettings([](WakeSettings& settings) { settings.pauseSessionWhenScreenLocked = true; });
    startInstance();
    follow("waybar");
    const QJsonObject idle = waybar("idle", "Idle", "Tavigo: no session, the computer sleeps as usual");
    const QJsonObject awake = waybar("awake", "∞", "Tavigo: keeping the computer awake · Indefinitely");
    struct Step {
        const char* name;
        std::function<void()> act;
        QJsonObject line;
    };
    const Step steps[] = {
        {"at once", [] {}, idle},
        {"start",
         [this] {
             EXPECT_EQ(tavigo({"start", "--indefinite"}).exitCode, 0);
         },
         awake},
        {"pause", [this] { logind_->setLockedHint(true); },
         waybar("paused", "Paused", "Tavigo: paused while the screen is locked · Indefinitely")},
        {"resume", [this] { logind_->setLockedHint(false); }, awake},
        {"stop", [this] { EXPECT_EQ(tavigo({"stop"}).exitCode, 0); }, idle},
    };
    for (qsizetype index = 0; index < std::ssize(steps); ++index) {
        const Step& step = steps[index];
        step.act();
        ASSERT_TRUE(waitForLines(index + 1)) << step.name;
        EXPECT_EQ(QJsonDocument::fromJson(lines_.at(index).toUtf8()).object(), step.line)
            << step.name << ": " << lines_.at(index).toStdString();
    }

    // Idle: nothing to say and nothing to count down.
    runEventLoopUntil([] { return false; }, 5000);
    EXPECT_EQ(lines_.size(), std::ssize(steps)) << lines_.join('\n').toStdString();

    ::kill(static_cast<pid_t>(instance_.processId()), SIGTERM);
    EXPECT_EQ(finished(*follower_).exitCode, 4) << "the instance went away";
}

TEST_F(TavigoFollowEndToEndTest, ATimedSessionCountsDownOnceASecondUntilItStops) {
    startInstance();
    follow("plain");
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(lines_.at(0), "Idle");
    EXPECT_EQ(tavigo({"start", "--minutes", "1"}).exitCode, 0);
    ASSERT_TRUE(waitForLines(5));
    // "1m" in the session's first second, then one line for each second.
    QList<int> seconds;
    for (const QString& line : lines_.mid(1)) {
        if (line.endsWith(u's')) {
            seconds << line.chopped(1).toInt();
        } else {
            EXPECT_EQ(line, "1m");
        }
    }
    ASSERT_GE(seconds.size(), 3) << lines_.join(' ').toStdString();
    EXPECT_GE(seconds.first(), 55);
    for (qsizetype index = 1; index < seconds.size(); ++index) {
        EXPECT_EQ(seconds.at(index), seconds.at(index - 1) - 1) << lines_.join(' ').toStdString();
    }
    EXPECT_EQ(tavigo({"stop"}).exitCode, 0);
    ASSERT_TRUE(runEventLoopUntil([&] { return lines_.constLast() == u"Idle"; }, kGenerousMs));
    const qsizetype stopped = lines_.size();
    runEventLoopUntil([] { return false; }, 1500);
    EXPECT_EQ(lines_.size(), stopped) << "no countdown after the stop";
}

}  // namespace
}  // namespace tavigo::testing
