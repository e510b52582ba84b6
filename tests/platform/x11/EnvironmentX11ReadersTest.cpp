#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QThread>
#include <QTimeZone>
#include <memory>

#include "XcbTestClient.h"
#include "XvfbDisplay.h"
#include "platform/environment/SystemEnvironmentMonitor.h"

namespace tavigo {
namespace {

using testing::XcbTestClient;
using testing::XvfbDisplay;

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc());

SystemEnvironmentRoots rootsOnDisplay(const QString& displayName) {
    const QString machine = QStringLiteral(TAVIGO_TEST_FIXTURES "/machines/laptop-on-battery");
    SystemEnvironmentRoots roots;
    roots.sysfsRoot = machine + QStringLiteral("/sys");
    roots.procfsRoot = machine + QStringLiteral("/proc");
    roots.applicationFolders = {QStringLiteral(TAVIGO_TEST_FIXTURES "/applications")};
    roots.x11DisplayName = displayName;
    return roots;
}

// Plays the window manager's part: a client window that names its process, and the root window's
// note of which window is active.
class WindowManagerStandIn {
  public:
    explicit WindowManagerStandIn(const QString& displayName) : client_(displayName) {}

    [[nodiscard]] bool isConnected() const { return client_.isConnected(); }

    xcb_window_t createWindowOfProcess(uint32_t pid) {
        xcb_connection_t* c = client_.connection();
        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, client_.root(), 0, 0, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, client_.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                            32, 1, &pid);
        xcb_flush(c);
        return window;
    }

    void activate(xcb_window_t window) {
        xcb_change_property(client_.connection(), XCB_PROP_MODE_REPLACE, client_.root(),
                            client_.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &window);
        client_.sync();
    }

  private:
    XcbTestClient client_;
};

class EnvironmentOnX11 : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(display.isRunning()) << display.failure().toStdString(); }

    XvfbDisplay display;
};

TEST_F(EnvironmentOnX11, IdleSecondsComeFromTheScreenSaverExtension) {
    SystemEnvironmentMonitor monitor(rootsOnDisplay(display.name()));
    (void)display.run(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")});
    const double justMoved = monitor.sampleUserIdleSeconds(kNow);

    // The idle time grows while nobody touches the server.
    double afterAWhile = justMoved;
    const QDeadlineTimer patience(15000);
    while (afterAWhile < 1.0 && !patience.hasExpired()) {
        QThread::msleep(100);
        afterAWhile = monitor.sample(kNow, EnvironmentSampleScope::idle(), std::nullopt).userIdleSeconds;
    }
    EXPECT_GE(afterAWhile, 1.0);
    EXPECT_GT(afterAWhile, justMoved);

    (void)display.run(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("200")});
    EXPECT_LT(monitor.sampleUserIdleSeconds(kNow), afterAWhile);
}

TEST_F(EnvironmentOnX11, FrontmostApplicationIsTheActiveWindowsProcess) {
    WindowManagerStandIn windowManager(display.name());
    ASSERT_TRUE(windowManager.isConnected());
    SystemEnvironmentMonitor monitor(rootsOnDisplay(display.name()));

    // 1711 is Files in the fixture machine; 1660 is a child process of Firefox ESR's unit.
    windowManager.activate(windowManager.createWindowOfProcess(1711));
    SystemEnvironmentSnapshot snapshot = monitor.sample(kNow, EnvironmentSampleScope::apps(), std::nullopt);
    EXPECT_EQ(snapshot.frontmostBundleID, QStringLiteral("org.gnome.Nautilus"));
    ASSERT_EQ(snapshot.runningApps.size(), 4u);
    for (const RunningAppInfo& app : snapshot.runningApps) {
        EXPECT_EQ(app.isFrontmost, app.bundleIdentifier == QLatin1String("org.gnome.Nautilus"))
            << app.name.toStdString();
    }

    windowManager.activate(windowManager.createWindowOfProcess(1660));
    snapshot = monitor.sample(kNow, EnvironmentSampleScope::apps(), std::nullopt);
    EXPECT_EQ(snapshot.frontmostBundleID, QStringLiteral("firefox-esr"));

    // A window of a process that is no application, then no active window at all.
    windowManager.activate(windowManager.createWindowOfProcess(812));
    EXPECT_EQ(monitor.sample(kNow, EnvironmentSampleScope::apps(), std::nullopt).frontmostBundleID,
              std::nullopt);
    windowManager.activate(XCB_WINDOW_NONE);
    snapshot = monitor.sample(kNow, EnvironmentSampleScope::apps(), std::nullopt);
    EXPECT_EQ(snapshot.frontmostBundleID, std::nullopt);
    EXPECT_TRUE(std::none_of(snapshot.runningApps.begin(), snapshot.runningApps.end(),
                             [](const RunningAppInfo& app) { return app.isFrontmost; }));
}

TEST(EnvironmentWithoutX11, AServerThatWentAwayGivesTheDefaults) {
    auto display = std::make_unique<XvfbDisplay>();
    ASSERT_TRUE(display->isRunning()) << display->failure().toStdString();
    SystemEnvironmentMonitor monitor(rootsOnDisplay(display->name()));
    WindowManagerStandIn windowManager(display->name());
    windowManager.activate(windowManager.createWindowOfProcess(1711));
    ASSERT_EQ(monitor.sample(kNow, EnvironmentSampleScope::apps(), std::nullopt).frontmostBundleID,
              QStringLiteral("org.gnome.Nautilus"));

    display.reset();
    const SystemEnvironmentSnapshot snapshot =
        monitor.sample(kNow, EnvironmentSampleScope::apps() | EnvironmentSampleScope::idle(), std::nullopt);
    EXPECT_EQ(snapshot.frontmostBundleID, std::nullopt);
    EXPECT_EQ(snapshot.userIdleSeconds, 0.0);
    EXPECT_EQ(snapshot.runningApps.size(), 4u);
}

}  // namespace
}  // namespace tavigo
