#include <gtest/gtest.h>

#include "ui/tray/MenuBarPopoverPlacement.h"

namespace tavigo {
namespace {

TEST(MenuBarPopoverPlacementTest, BesideTheIconOrAtThePointerAlwaysOnTheScreen) {
    const QSize size(320, 240);
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        const char* what;
        std::optional<QRect> icon;
        QPoint pointer;
        QRect screenArea;
        QPoint expected;
    };
    const std::vector<Case> cases{
        {"under an icon of a top panel, centred",
         QRect(600, 0, 24, 24),
         {},
         QRect(0, 24, 1280, 776),
         {451, 28}},
        {"above an icon of a bottom panel", QRect(600, 776, 24, 24), {}, QRect(0, 0, 1280, 776), {451, 532}},
        {"a top-right icon keeps the window inside", QRect(1256, 0, 24, 24), {}, screen, {960, 28}},
        {"a bottom-left icon keeps the window inside", QRect(0, 780, 20, 20), {}, screen, {0, 536}},
        {"the pointer in the upper half", std::nullopt, {700, 10}, screen, {700, 10}},
        {"the pointer in the lower half", std::nullopt, {700, 790}, screen, {700, 550}},
        {"the pointer at the right edge", std::nullopt, {1270, 10}, screen, {960, 10}},
        {"the icon's place wins over the pointer", QRect(100, 0, 24, 24), {900, 700}, screen, {0, 28}},
        {"a second screen to the right", QRect(1900, 0, 24, 24), {}, QRect(1280, 0, 1920, 1080), {1751, 28}},
        {"larger than the area: at its top-left", QRect(600, 0, 24, 24), {}, QRect(0, 0, 300, 200), {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuBarPopoverGeometry(size, c.icon, c.pointer, c.screenArea), QRect(c.expected, size))
            << c.what;
    }
}

}  // namespace
}  // namespace tavigo
