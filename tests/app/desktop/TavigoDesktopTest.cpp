#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "UiRig.h"
#include "app/TavigoDesktop.h"
#include "core/url/WakeURLCommand.h"

namespace tavigo::testing {
namespace {

// The desktop around a controller on fakes, with its own log and settings file, on a bus-less
// session (no desktop title-bar settings), a tray host present or not.
struct DesktopRig {
    explicit DesktopRig(bool hasTrayHost, bool startInTray = true) {
        ui.controller.writeSettings(
            [startInTray](WakeSettings& settings) { settings.startInMenuBarOnly = startInTray; });
        ui.make();
        desktop = std::make_unique<TavigoDesktop>(
            ui.vm(), logger,
            TavigoDesktopSetup{.hasTrayHost = [hasTrayHost] { return hasTrayHost; },
                               .settingsFile = ui.controller.path(QStringLiteral("Tavigo.conf")),
                               .sessionBus = QDBusConnection(QStringLiteral("none"))});
    }

    [[nodiscard]] bool isStudioShown() const {
        const WakeStudioWindow* window = desktop->studioWindow().window();
        return window != nullptr && window->isVisible();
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

}  // namespace
}  // namespace tavigo::testing
