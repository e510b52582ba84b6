#include <gtest/gtest.h>

#include <QTest>

#include "TrayRig.h"
#include "ui/tray/MenuBarClickResponse.h"

namespace tavigo::testing {
namespace {

using Response = MenuBarClickResponse;
using Setting = MenuBarRightClickAction;

TEST(MenuBarClickTest, EachClickWithEachModifierUnderBothSettings) {
    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;
    const auto shift = Qt::ShiftModifier;
    const auto left = QSystemTrayIcon::Trigger;
    const auto right = QSystemTrayIcon::Context;
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        Qt::KeyboardModifiers modifiers;
        Response whenToggling;
        Response whenMenu;
    };
    const std::vector<Case> cases{
        {left, {}, Response::togglePopover, Response::togglePopover},
        {left, shift, Response::togglePopover, Response::togglePopover},
        {left, alt, Response::togglePopover, Response::togglePopover},
        {left, ctrl, Response::toggleAwake, Response::showContextMenu},
        {left, ctrl | shift, Response::toggleAwake, Response::showContextMenu},
        {left, ctrl | alt, Response::showContextMenu, Response::showContextMenu},
        {right, {}, Response::toggleAwake, Response::showContextMenu},
        {right, shift, Response::toggleAwake, Response::showContextMenu},
        {right, ctrl, Response::toggleAwake, Response::showContextMenu},
        {right, alt, Response::showContextMenu, Response::showContextMenu},
        {right, alt | shift, Response::showContextMenu, Response::showContextMenu},
        {QSystemTrayIcon::MiddleClick, {}, Response::nothing, Response::nothing},
        {QSystemTrayIcon::MiddleClick, ctrl, Response::nothing, Response::nothing},
        {QSystemTrayIcon::DoubleClick, {}, Response::nothing, Response::nothing},
        {QSystemTrayIcon::Unknown, ctrl, Response::nothing, Response::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reason " << c.reason << ", modifiers " << c.modifiers.toInt());
        EXPECT_EQ(menuBarClickResponse(c.reason, c.modifiers, Setting::toggleAwake), c.whenToggling);
        EXPECT_EQ(menuBarClickResponse(c.reason, c.modifiers, Setting::contextMenu), c.whenMenu);
    }
}

TEST(MenuBarClickTest, ALeftClickOpensAndClosesThePopoverWhichReportsItsVisibility) {
    TrayRig rig;
    auto& tray = rig.make();
    ASSERT_FALSE(rig.vm().currentTickInterval()) << "nothing to watch while idle";
    EXPECT_EQ(rig.popoverBuilds, 0) << "the content is built when the popover first opens";

    tray.handleClick(QSystemTrayIcon::Trigger, {});
    ASSERT_TRUE(tray.isPopoverShown());
    EXPECT_EQ(tray.popoverWindow()->size(), TrayRig::popoverSize);
    EXPECT_TRUE(rig.popoverContent->isVisible());
    EXPECT_TRUE(rig.vm().currentTickInterval()) << "the controller samples while the popover shows";
    EXPECT_TRUE(tray.popoverWindow()->windowFlags().testFlag(Qt::Popup));

    tray.handleClick(QSystemTrayIcon::Trigger, {});
    EXPECT_FALSE(tray.isPopoverShown());
    EXPECT_FALSE(rig.vm().currentTickInterval()) << "reported hidden";

    tray.handleClick(QSystemTrayIcon::Trigger, Qt::ShiftModifier);
    EXPECT_TRUE(tray.isPopoverShown());
    QTest::keyClick(rig.popoverContent, Qt::Key_Escape);
    EXPECT_FALSE(tray.isPopoverShown()) << "Escape closes it";
    EXPECT_FALSE(rig.vm().currentTickInterval());

    tray.showPopover();
    tray.closePopover();
    EXPECT_FALSE(tray.isPopoverShown());
    EXPECT_EQ(rig.popoverBuilds, 1) << "one content for the life of the tray";
}

TEST(MenuBarClickTest, WithInstantToggleRightAndCtrlClicksToggleAndAltRightOpensTheMenu) {
    TrayRig rig;
    auto& tray = rig.make();
    auto& vm = rig.vm();
    tray.showPopover();

    tray.handleClick(QSystemTrayIcon::Context, {});
    EXPECT_TRUE(vm.activeSession()) << "a right click starts keep-awake";
    EXPECT_FALSE(tray.isPopoverShown()) << "and closes the popover";
    EXPECT_FALSE(tray.contextMenu());

    rig.ui.controller.advance(1);
    tray.handleClick(QSystemTrayIcon::Trigger, Qt::ControlModifier);
    EXPECT_FALSE(vm.activeSession()) << "Ctrl + left click counts as a right click";

    tray.handleClick(QSystemTrayIcon::Context, Qt::AltModifier);
    EXPECT_FALSE(vm.activeSession());
    ASSERT_TRUE(tray.contextMenu());
    EXPECT_TRUE(tray.contextMenu()->isVisible());
}

TEST(MenuBarClickTest, WithTheQuickMenuEveryRightClickBuildsAFreshMenuAndNeverToggles) {
    TrayRig rig;
    rig.ui.controller.writeSettings(
        [](WakeSettings& s) { s.menuBarRightClickAction = Setting::contextMenu; });
    auto& tray = rig.make();
    auto& vm = rig.vm();

    tray.handleClick(QSystemTrayIcon::Context, {});
    ASSERT_TRUE(tray.contextMenu());
    EXPECT_TRUE(tray.contextMenu()->isVisible());
    EXPECT_EQ(tray.contextMenu()->actions().front()->text(), "Keep Awake Now (Ctrl+Alt+W)");
    tray.contextMenu()->close();

    vm.startSession(WakeSessionMode::indefinitely(), std::nullopt, WakeSessionOrigin::manual());
    tray.showPopover();
    tray.handleClick(QSystemTrayIcon::Trigger, Qt::ControlModifier);
    EXPECT_FALSE(tray.isPopoverShown());
    ASSERT_TRUE(tray.contextMenu());
    EXPECT_TRUE(tray.contextMenu()->isVisible());
    EXPECT_EQ(tray.contextMenu()->actions().front()->text(), "Turn Off Keep-Awake (Ctrl+Alt+W)")
        << "built for the state at the click";
    EXPECT_TRUE(vm.activeSession());
}

}  // namespace
}  // namespace tavigo::testing
