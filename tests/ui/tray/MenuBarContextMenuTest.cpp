#include <gtest/gtest.h>

#include <QMenu>

#include "TrayRig.h"
#include "ui/tray/MenuBarContextMenu.h"

namespace tavigo::testing {
namespace {

// The menu's items in order: titles, "-" for a separator, a submenu's title followed by its items
// in brackets.
QStringList outline(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
        } else if (action->menu()) {
            items << action->text() + QStringLiteral(" [") + outline(*action->menu()).join(u'|') + u']';
        } else {
            items << action->text();
        }
    }
    return items;
}

QAction* item(const QMenu& menu, int index) {
    return menu.actions().at(index);
}

TEST(MenuBarContextMenuTest, ItemsByStateAndLanguage) {
    TrayRig rig;
    rig.ui.controller.writeSettings([](WakeSettings& s) { s.hideDockIcon = false; });
    rig.make();
    auto& vm = rig.vm();
    const MenuBarWakeActions actions;

    EXPECT_EQ(outline(*buildMenuBarContextMenu(vm, actions)),
              (QStringList{"Keep Awake Now (Ctrl+Alt+W)",
                           "Quick Duration [15 Minutes|30 Minutes|1 Hour|2 Hours|4 Hours|Indefinitely]", "-",
                           "Sleep Display Now (Keep Computer Awake)", "Hide Taskbar Entry (Tray Only)", "-",
                           "Open Tavigo Studio (Ctrl+Alt+S)", "Quit Tavigo"}));

    vm.startSession(WakeSessionMode::duration(600), std::nullopt, WakeSessionOrigin::manual());
    vm.setHideDockIcon(true);
    EXPECT_EQ(
        outline(*buildMenuBarContextMenu(vm, actions)),
        (QStringList{"Turn Off Keep-Awake (Ctrl+Alt+W)",
                     "Quick Duration [15 Minutes|30 Minutes|1 Hour|2 Hours|4 Hours|Indefinitely]",
                     "Extend +15 Minutes", "Extend +1 Hour", "-", "Sleep Display Now (Keep Computer Awake)",
                     "Show Taskbar Entry", "-", "Open Tavigo Studio (Ctrl+Alt+S)", "Quit Tavigo"}));

    vm.setLanguage(QuorLanguage::tr);
    EXPECT_EQ(outline(*buildMenuBarContextMenu(vm, actions)),
              (QStringList{"Uyku Engellemeyi Kapat (Ctrl+Alt+W)",
                           "Hızlı Süre [15 Dakika|30 Dakika|1 Saat|2 Saat|4 Saat|Süresiz]", "+15 Dakika Uzat",
                           "+1 Saat Uzat", "-", "Ekranı Hemen Uyut (Bilgisayar Uyanık Kalsın)",
                           "Görev Çubuğu Simgesini Göster", "-", "Tavigo Stüdyoyu Aç (Ctrl+Alt+S)",
                           "Tavigo'ten Çık"}));

    vm.stopSession(WakeEndReason::manualStop);
    vm.setHideDockIcon(false);
    const auto idle = buildMenuBarContextMenu(vm, actions);
    EXPECT_EQ(item(*idle, 0)->text(), "Hemen Uyanık Tut (Ctrl+Alt+W)");
    EXPECT_EQ(item(*idle, 4)->text(), "Görev Çubuğu Simgesini Gizle (Sadece Tepsi)");
    EXPECT_EQ(idle->actions().size(), 8) << "no extend items without a session";
}

TEST(MenuBarContextMenuTest, OnlyQuitHasAShortcut) {
    TrayRig rig;
    rig.make();
    const auto menu = buildMenuBarContextMenu(rig.vm(), {});
    for (const QAction* action : menu->actions()) {
        const bool isQuit = action == menu->actions().back();
        EXPECT_EQ(action->shortcut(), isQuit ? QKeySequence(QStringLiteral("Ctrl+Q")) : QKeySequence())
            << action->text().toStdString();
    }
}

TEST(MenuBarContextMenuTest, EachItemCallsItsOperation) {
    TrayRig rig;
    auto& tray = rig.make();
    auto& vm = rig.vm();
    auto& controller = rig.ui.controller;
    const auto freshMenu = [&] {
        tray.showContextMenu();
        return tray.contextMenu();
    };

    item(*freshMenu(), 0)->trigger();
    ASSERT_TRUE(vm.activeSession()) << "keep awake now";
    controller.advance(1);
    item(*freshMenu(), 0)->trigger();
    EXPECT_FALSE(vm.activeSession()) << "turn off";

    QMenu* presets = item(*freshMenu(), 1)->menu();
    item(*presets, 2)->trigger();
    ASSERT_TRUE(vm.activeSession());
    EXPECT_EQ(vm.activeSession()->mode, vm.quickPresets()[2].mode);

    const QDateTime end = *vm.activeSession()->endsAt;
    item(*freshMenu(), 2)->trigger();
    EXPECT_EQ(*vm.activeSession()->endsAt, end.addSecs(15 * 60));
    item(*freshMenu(), 3)->trigger();
    EXPECT_EQ(*vm.activeSession()->endsAt, end.addSecs(75 * 60));

    item(*freshMenu(), 5)->trigger();
    EXPECT_FALSE(vm.activeSession()->policy.keepDisplayAwake) << "sleep display now";
    controller.advance(1);
    controller.tasks->releaseAll();
    EXPECT_EQ(controller.power->sleepDisplayCount, 1);

    const bool hidden = vm.settings().hideDockIcon;
    item(*freshMenu(), 6)->trigger();
    EXPECT_EQ(vm.settings().hideDockIcon, !hidden);

    item(*freshMenu(), 8)->trigger();
    EXPECT_EQ(rig.openStudioCount, 1);
    item(*freshMenu(), 9)->trigger();
    EXPECT_EQ(rig.quitCount, 1);
}

}  // namespace
}  // namespace tavigo::testing
