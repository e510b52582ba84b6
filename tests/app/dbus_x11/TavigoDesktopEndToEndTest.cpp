#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "LogindSessionMock.h"
#include "PrivateDbusDaemon.h"
#include "TestEventLoop.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {
namespace {

const QString kTavigo = QStringLiteral(TAVIGO_BINARY_DIR "/src/app/tavigo");
constexpr int kGenerousMs = 20000;

// The real `tavigo` as a user starts it on a desktop: an X server without a window manager or a
// tray, a private session bus, python-dbusmock's logind on a private system bus and XDG folders
// of its own.
class TavigoDesktopEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApplication();
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(display_.isRunning()) << display_.failure().toStdString();
        ASSERT_TRUE(system_.isRunning()) << system_.failure().toStdString();
        ASSERT_TRUE(session_.isRunning()) << session_.failure().toStdString();
        logind_.emplace(system_.address());
        ASSERT_TRUE(logind_->isReady()) << logind_->failure().toStdString();
        for (const char* name : {"run", "data", "config"}) {
            QDir().mkpath(folder_.filePath(name));
        }
        QFile::setPermissions(folder_.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override {
        if (instance_.state() != QProcess::NotRunning) {
            instance_.kill();
            instance_.waitForFinished(kGenerousMs);
        }
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"}) {
            environment.remove(name);
        }
        environment.insert("DISPLAY", display_.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", session_.address());
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", system_.address());
        environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
        environment.insert("XDG_DATA_HOME", folder_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
        environment.insert("XDG_SESSION_ID", "c1");
        environment.insert("LANGUAGE", "en");
        return environment;
    }

    // The ids of the studio windows that are mapped.
    QString shownStudio() const {
        return display_.run("xdotool", {"search", "--onlyvisible", "--name", "Tavigo — by Kelvane"})
            .trimmed();
    }

    QString fileText(const QString& relative) const {
        QFile file(folder_.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder_;
    XvfbDisplay display_;
    PrivateDbusDaemon system_{PrivateDbusDaemon::Kind::system};
    PrivateDbusDaemon session_{PrivateDbusDaemon::Kind::session};
    std::optional<LogindSessionMock> logind_;
    QProcess instance_;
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
