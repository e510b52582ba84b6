#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "UiRig.h"
#include "app/TavigoDesktop.h"
#include "core/url/WakeURLCommand.h"
#include "kit/design/QuorButton.h"
#include "kit/design/QuorFeedbackButton.h"

namespace tavigo::testing {
namespace {

// The desktop around a controller on fakes, with its own log and settings file, on a bus-less
// session (no desktop title-bar settings), a tray host present or not.
struct DesktopRig {
    explicit DesktopRig(bool hasTrayHost, bool startInTray = true,
                        QuorFeedbackSetup feedback = {.page = {}}) {
        ui.controller.writeSettings(
            [startInTray](WakeSettings& settings) { settings.startInMenuBarOnly = startInTray; });
        ui.make();
        desktop = std::make_unique<TavigoDesktop>(
            ui.vm(), logger,
            TavigoDesktopSetup{.hasTrayHost = [hasTrayHost] { return hasTrayHost; },
                               .settingsFile = ui.controller.path(QStringLiteral("Tavigo.conf")),
                               .sessionBus = QDBusConnection(QStringLiteral("none")),
                               .feedback = std::move(feedback)});
    }

    [[nodiscard]] bool isStudioShown() const {
        const WakeStudioWindow* window = desktop->studioWindow().window();
        return window != nullptr && window->isVisible();
    }

    // Opens the popover and clicks its footer button of that object name.
    void clickInPopover(const QString& button) {
        desktop->tray().showPopover();
        auto* target = desktop->tray().popoverWindow()->findChild<QuorButton*>(button);
        ASSERT_NE(target, nullptr) << button.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
    }

    [[nodiscard]] QStringList warnings() const {
        QStringList messages;
        for (const QuorLogEntry& entry : logger.recentEntries(100, QuorLogLevel::warn)) {
            messages << entry.message;
        }
        return messages;
    }

    UiRig ui;
    QuorAppLogger logger{QStringLiteral("Tavigo"), ui.controller.path(QStringLiteral("desktop-logs"))};
    std::unique_ptr<TavigoDesktop> desktop;
};

TEST(TavigoDesktopTest, TheStudioWindowOpensAtStartUnlessTheAppStartsInATrayThatIsThere) {
    struct Case {
        bool startInTray;
        bool hasTrayHost;
        bool opens;
    };
    for (const Case& start : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true},
                              Case{false, false, true}}) {
        const DesktopRig rig(start.hasTrayHost, start.startInTray);
        EXPECT_EQ(rig.isStudioShown(), start.opens)
            << "tray only " << start.startInTray << ", tray host " << start.hasTrayHost;
        EXPECT_EQ(rig.warnings().size(), start.hasTrayHost ? 0 : 1)
            << "a start without a tray host is logged";
        EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed()) << "closing the window never quits";
    }
}

TEST(TavigoDesktopTest, AStudioRequestShowsTheWindowAndTheSettingsItemOpensItOnTheSettingsTab) {
    DesktopRig rig(true);
    ASSERT_FALSE(rig.isStudioShown());

    rig.ui.vm().handleURLCommand(*WakeURLCommand::parse(QStringLiteral("tavigo://studio")));
    EXPECT_TRUE(rig.isStudioShown());
    rig.desktop->studioWindow().window()->close();
    EXPECT_FALSE(rig.isStudioShown());

    QMenu* application = rig.desktop->menu().menuBar()->actions().at(0)->menu();
    application->actions().at(0)->trigger();
    EXPECT_TRUE(rig.isStudioShown());
    EXPECT_EQ(rig.ui.vm().selectedTab(), WakeStudioTab::settings);
}

// Notes whether the popover was still open when the studio window was shown.
class StudioShowWatcher : public QObject {
  public:
    explicit StudioShowWatcher(MenuBarWakeController& tray) : tray_(tray) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<WakeStudioWindow*>(watched) != nullptr) {
            popoverOpenAtShows << tray_.isPopoverShown();
        }
        return false;
    }

    QList<bool> popoverOpenAtShows;

  private:
    MenuBarWakeController& tray_;
};

TEST(TavigoDesktopTest, OpenStudioInThePopoverClosesThePopoverBeforeTheStudioShows) {
    DesktopRig rig(true);
    ASSERT_FALSE(rig.isStudioShown());
    const StudioShowWatcher watcher(rig.desktop->tray());
    rig.clickInPopover(QStringLiteral("openStudioButton"));
    EXPECT_TRUE(rig.isStudioShown());
    EXPECT_FALSE(rig.desktop->tray().isPopoverShown());
    EXPECT_EQ(watcher.popoverOpenAtShows, QList<bool>{false});
}

TEST(TavigoDesktopTest, QuitInThePopoverEndsTheSessionThroughTheControllersTermination) {
    DesktopRig rig(true);
    rig.ui.vm().startSession(WakeSessionMode::indefinitely(), std::nullopt, WakeSessionOrigin::manual());
    rig.ui.controller.advance(30);
    // The click comes from inside the running event loop, as a person's would. The guard only ends a
    // loop that the click failed to end, so that the test fails instead of hanging.
    QTimer click;
    click.setSingleShot(true);
    QObject::connect(&click, &QTimer::timeout, [&rig] { rig.clickInPopover(QStringLiteral("quitButton")); });
    click.start(0);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(20'000);
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_EQ(rig.ui.controller.guard->synchronousStops,
              std::vector{ClamshellDeactivationReason::parentExited});
    EXPECT_EQ(rig.ui.controller.power->releaseAllCount, 1);
    ASSERT_EQ(rig.ui.controller.storedState().history.size(), 1u);
    EXPECT_EQ(rig.ui.controller.storedState().history.front().endReason, WakeEndReason::appTerminating);
}

TEST(TavigoDesktopTest, TheMenuItemAndTheHeaderButtonOpenTheSameFeedbackPage) {
    QList<QUrl> opened;
    DesktopRig rig(false, true,
                   {.page = QStringLiteral("https://kelvane.example/feedback"),
                    .open = [&opened](const QUrl& url) { opened << url; }});
    ASSERT_TRUE(rig.isStudioShown());

    rig.desktop->menu().refresh();
    QMenu* application = rig.desktop->menu().menuBar()->actions().at(0)->menu();
    const QList<QAction*> items = application->actions();
    const auto feedbackItem = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        // A menu doubles the ampersand, which would otherwise mark the shortcut letter.
        return item->text() == QStringLiteral("Send Feedback && Ideas…");
    });
    ASSERT_NE(feedbackItem, items.end());
    (*feedbackItem)->trigger();
    auto* button = rig.desktop->studioWindow().window()->findChild<QuorFeedbackButton*>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    button->click();

    ASSERT_EQ(opened.size(), 2) << "Send Feedback & Ideas…, then the header's button";
    EXPECT_EQ(opened.at(0).host(), QStringLiteral("kelvane.example"));
    EXPECT_EQ(opened.at(0), opened.at(1));
}

}  // namespace
}  // namespace tavigo::testing
