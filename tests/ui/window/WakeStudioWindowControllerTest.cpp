#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "UiRig.h"
#include "kit/design/QuorUnifiedHeaderBar.h"
#include "ui/window/WakeAppMenu.h"
#include "ui/window/WakeStudioMenuButton.h"
#include "ui/window/WakeStudioWindowController.h"

namespace tavigo::testing {
namespace {

class WakeStudioWindowControllerTest : public ::testing::Test {
  protected:
    std::unique_ptr<WakeStudioWindowController> makeWindowController(WakeStudioWindowSetup setup = {}) {
        setup.settingsFile = rig.controller.path(QStringLiteral("Tavigo.conf"));
        setup.onVisibilityChanged = [this](bool visible) { reports.push_back(visible); };
        return std::make_unique<WakeStudioWindowController>(rig.vm(), std::move(setup));
    }

    UiRig rig;
    std::vector<bool> reports;
};

TEST_F(WakeStudioWindowControllerTest, MakesOneFramelessWindowOnFirstUseCentredAtItsStandardSize) {
    rig.make();
    auto controller = makeWindowController();
    EXPECT_EQ(controller->window(), nullptr);

    WakeStudioWindow& window = controller->ensureWindow();
    EXPECT_EQ(&controller->ensureWindow(), &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavigo — by Kelvane"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool)) << "by default the app lives in the tray alone";
    EXPECT_EQ(window.minimumSize(), QSize(1080, 680));
    EXPECT_EQ(window.size(), QSize(1180, 760));
    const QPoint offCentre =
        window.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_TRUE(reports.empty()) << "a window that was never shown was never visible";
}

TEST_F(WakeStudioWindowControllerTest, ANewControllerRestoresTheFrameTheLastOneLeft) {
    rig.make();
    const QRect frame(140, 90, 1300, 820);
    const QRect moved(60, 40, 1200, 700);
    for (const bool closedFirst : {true, false}) {
        const QRect wanted = closedFirst ? frame : moved;
        {
            auto first = makeWindowController();
            first->show();
            first->window()->setGeometry(wanted);
            if (closedFirst) {
                first->window()->close();
            }
        }
        auto second = makeWindowController();
        EXPECT_EQ(second->ensureWindow().geometry(), wanted)
            << (closedFirst ? "closed" : "left open at quit");
    }
}

TEST_F(WakeStudioWindowControllerTest, ClosingKeepsTheWindowAndShowBringsTheSameOneBack) {
    rig.make();
    auto controller = makeWindowController();
    controller->show();
    WakeStudioWindow* window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(reports.back(), true);

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(reports.back(), false);

    controller->show();
    EXPECT_EQ(controller->window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(reports.back(), true);

    window->showMinimized();
    EXPECT_EQ(reports.back(), false) << "a minimized window is out of sight";
    controller->show();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(reports.back(), true);
}

TEST_F(WakeStudioWindowControllerTest, TheContentFactoryFillsTheHeaderRowAndTheBodyBelowIt) {
    rig.make();
    QuorUnifiedHeaderBar* givenHeader{};
    QWidget* body{};
    auto controller = makeWindowController({.content = [&](QuorUnifiedHeaderBar& header, QWidget* parent) {
        givenHeader = &header;
        header.contentLayout()->addWidget(new QLabel(QStringLiteral("Tabs"), &header));
        body = new QLabel(QStringLiteral("Body"), parent);
        return body;
    }});
    controller->show();

    ASSERT_NE(body, nullptr);
    EXPECT_EQ(givenHeader, controller->header());
    EXPECT_EQ(body->window(), controller->window());
    const QRect header = controller->header()->geometry();
    EXPECT_EQ(header.top(), 0) << "the header row is the window's title bar";
    EXPECT_GE(header.height(), 52);
    EXPECT_GE(body->mapTo(controller->window(), QPoint(0, 0)).y(), header.bottom());
}

TEST_F(WakeStudioWindowControllerTest, TheTaskbarEntryFollowsTheSettingInPlace) {
    auto& vm = rig.make();
    auto controller = makeWindowController();

    controller->show();
    WakeStudioWindow* window = controller->window();
    const QRect frame = window->geometry();
    reports.clear();
    for (const bool hide : {false, true}) {
        vm.setHideDockIcon(hide);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::Tool), hide);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->geometry(), frame);
        EXPECT_EQ(controller->window(), window);
    }
    EXPECT_TRUE(reports.empty()) << "switching the entry is no change of visibility";
}

TEST_F(WakeStudioWindowControllerTest, WithoutAGlobalMenuTheHeaderButtonOpensTheMenusAndTheirShortcutsWork) {
    auto& vm = rig.make();
    int studioShown = 0;
    QuorAppMenuController menu(wakeAppMenuSetup(vm, {.showStudio = [&] { ++studioShown; }}));
    auto controller = makeWindowController({.menuBar = menu.menuBar()});
    controller->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window()));

    ASSERT_FALSE(menu.menuBar()->isNativeMenuBar()) << "the offscreen platform has no global menu";
    EXPECT_FALSE(menu.menuBar()->isVisible()) << "no menu row above the header";
    WakeStudioMenuButton* button = controller->menuButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), controller->header());
    QStringList titles;
    for (const QAction* action : button->menu()->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Tavigo"), QStringLiteral("Edit"), QStringLiteral("Tavigo"),
                                   QStringLiteral("Window")}));

    QTest::keyClick(controller->window(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(vm.activeSession());
    EXPECT_TRUE(vm.activeSession()->mode.as<WakeSessionMode::Indefinitely>());

    vm.setLanguage(QuorLanguage::tr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Menü"));
}

}  // namespace
}  // namespace tavigo::testing
