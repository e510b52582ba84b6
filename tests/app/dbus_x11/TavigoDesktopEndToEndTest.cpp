#include <gtest/gtest.h>

#include <QProcess>

#include "TavigoExecutableTest.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {
namespace {

// The real `tavigo` as a user starts it on a desktop: an X server without a window manager or a
// tray beside the test's private buses and logind.
class TavigoDesktopEndToEndTest : public TavigoExecutableTest {
  protected:
    void SetUp() override {
        TavigoExecutableTest::SetUp();
        ASSERT_TRUE(display_.isRunning()) << display_.failure().toStdString();
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = busEnvironment();
        environment.insert("DISPLAY", display_.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        return environment;
    }

    // The ids of the studio windows that are mapped.
    QString shownStudio() const {
        return display_.run("xdotool", {"search", "--onlyvisible", "--name", "Tavigo — by Kelvane"})
            .trimmed();
    }

    XvfbDisplay display_;
};

TEST_F(TavigoDesktopEndToEndTest,
       WithoutATrayTheStudioOpensClosingItKeepsTavigoAndASecondLaunchBringsItBack) {
    instance_.setProcessEnvironment(environment());
    instance_.setProcessChannelMode(QProcess::ForwardedChannels);
    instance_.start(kTavigo, {});
    ASSERT_TRUE(instance_.waitForStarted(kGenerousMs));

    EXPECT_TRUE(runEventLoopUntil([&] { return !shownStudio().isEmpty(); }, kGenerousMs))
        << "the default is to start in the tray, but there is no tray";
    EXPECT_TRUE(fileText("data/Kelvane/Tavigo/logs/tavigo.log").contains("No system tray is running"));

    // Ctrl+W, the Window menu's "Close Window", typed into the focused studio window.
    const QString window = shownStudio();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(display_.run("xdotool", {"windowfocus", "--sync", window}).isEmpty());
    ASSERT_TRUE(display_.run("xdotool", {"key", "ctrl+w"}).isEmpty());
    EXPECT_TRUE(runEventLoopUntil([&] { return shownStudio().isEmpty(); }, kGenerousMs));
    EXPECT_EQ(instance_.state(), QProcess::Running) << "closing the window never quits";

    QProcess secondLaunch;
    secondLaunch.setProcessEnvironment(environment());
    secondLaunch.start(kTavigo, {});
    ASSERT_TRUE(secondLaunch.waitForFinished(kGenerousMs));
    EXPECT_EQ(secondLaunch.exitCode(), 0) << "handed over to the running Tavigo";
    EXPECT_TRUE(runEventLoopUntil([&] { return !shownStudio().isEmpty(); }, kGenerousMs));

    instance_.terminate();
    ASSERT_TRUE(instance_.waitForFinished(kGenerousMs));
    EXPECT_EQ(instance_.exitStatus(), QProcess::NormalExit) << "no crash on the way out";
    EXPECT_EQ(instance_.exitCode(), 0);
    EXPECT_TRUE(fileText("config/Kelvane/Tavigo.conf").contains("com.kelvane.tavigo.studioWindow"))
        << "the window's frame is kept for the next start";
}

}  // namespace
}  // namespace tavigo::testing
