#include <gtest/gtest.h>

#include "ui/tray/MenuBarIdleColor.h"

namespace tavigo {
namespace {

TEST(MenuBarIdleColorTest, TheTrayManagersColourThenADarkPanelOrSchemeThenThePalette) {
    const QColor black(0, 0, 0);
    const QColor published(0x11, 0x88, 0x22);
    const QColor light = menuBarLightForeground();
    struct Case {
        const char* name;
        MenuBarPanelHints hints;
        QColor expected;
    };
    const std::vector<Case> cases{
        {"nothing known", {std::nullopt, false, std::nullopt, black}, black},
        {"the tray manager's colour", {published, false, std::nullopt, black}, published},
        {"the tray manager's colour on GNOME", {published, true, true, black}, published},
        {"GNOME's dark top bar", {std::nullopt, true, std::nullopt, black}, light},
        {"GNOME's top bar under a light scheme", {std::nullopt, true, false, black}, light},
        {"a dark scheme", {std::nullopt, false, true, black}, light},
        {"a light scheme", {std::nullopt, false, false, black}, black},
        {"a light scheme keeps a light palette", {std::nullopt, false, false, Qt::white}, QColor(Qt::white)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuBarIdleColor(c.hints), c.expected) << c.name;
    }
}

TEST(MenuBarIdleColorTest, GnomeShellAmongTheCurrentDesktopsHasADarkPanel) {
    const std::vector<std::pair<QString, bool>> cases{
        {"GNOME", true}, {"ubuntu:GNOME", true}, {"gnome", true}, {"KDE", false}, {"XFCE", false},
        {"", false},     {"GNOMEish", false},
    };
    for (const auto& [desktop, dark] : cases) {
        EXPECT_EQ(menuBarPanelAlwaysDark(desktop), dark) << desktop.toStdString();
    }
}

TEST(MenuBarIdleColorTest, TheLightForegroundStandsOutOnADarkPanel) {
    EXPECT_GT(menuBarLightForeground().lightnessF(), 0.9);
}

}  // namespace
}  // namespace tavigo
