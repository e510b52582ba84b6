#include <gtest/gtest.h>

#include <QTest>

#include "UiRig.h"
#include "X11Desktop.h"
#include "ui/window/WakeAppMenu.h"
#include "ui/window/WakeStudioWindowController.h"

namespace tavigo::testing {
namespace {

TEST(WakeStudioGlobalMenuTest, WhereTheDesktopShowsAGlobalMenuTheMenuBarGoesThereAndTheHeaderHasNoButton) {
    const X11Desktop& desktop = x11Desktop();
    ASSERT_TRUE(desktop.isReady()) << desktop.failure().toStdString();
    UiRig rig;
    auto& vm = rig.make();
    QuorAppMenuController menu(wakeAppMenuSetup(vm, {}));
    WakeStudioWindowController controller(
        vm, {.menuBar = menu.menuBar(), .settingsFile = rig.controller.path(QStringLiteral("Tavigo.conf"))});
    controller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));

    EXPECT_TRUE(menu.menuBar()->isNativeMenuBar());
    EXPECT_EQ(controller.menuButton(), nullptr);
    const QString window = QString::number(controller.window()->winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.registeredWindows().contains(window); }, 5000))
        << "the registrar was given " << desktop.registeredWindows().join(u' ').toStdString();
}

}  // namespace
}  // namespace tavigo::testing
