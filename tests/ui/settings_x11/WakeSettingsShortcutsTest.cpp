#include <gtest/gtest.h>

#include <QLabel>

#include "UiRig.h"
#include "XvfbDisplay.h"
#include "ui/settings/WakeSettingsView.h"

namespace tavigo::testing {
namespace {

// The shortcut rows warn only where the session offers no global shortcuts: on an X server they
// work, without one (and without the portal) they cannot.
TEST(WakeSettingsShortcutsTest, TheRowsWarnOnlyWithoutAShortcutBackEnd) {
    XvfbDisplay display;
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    for (const bool onX11 : {true, false}) {
        SCOPED_TRACE(onX11 ? "X11" : "no display");
        UiRig rig;
        rig.controller.services().hotkeys = std::make_unique<QuorGlobalHotkeyManager>(
            QuorDesktopSession{onX11 ? display.name() : QString(), false, {}}, QDBusConnection(QString()));
        auto& vm = rig.make();
        rig.controller.tasks->releaseAll();
        EXPECT_EQ(vm.hasGlobalShortcuts(), onX11);
        WakeSettingsView view(vm);
        view.show();
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("shortcutsUnavailable"))->isVisibleTo(&view),
                  !onX11);
    }
}

}  // namespace
}  // namespace tavigo::testing
