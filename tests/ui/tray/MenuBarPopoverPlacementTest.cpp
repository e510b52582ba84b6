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
         {610, 10},
         QRect(0, 24, 1280, 776),
         {451, 28}},
        {"above an icon of a bottom panel",
         QRect(600, 776, 24, 24),
         {610, 790},
         QRect(0, 0, 1280, 776),
         {451, 532}},
        {"a top-right icon keeps the window inside", QRect(1256, 0, 24, 24), {1266, 12}, screen, {960, 28}},
        {"a bottom-left icon keeps the window inside", QRect(0, 780, 20, 20), {5, 790}, screen, {0, 536}},
        {"an icon on a second screen",
         QRect(1900, 0, 24, 24),
         {1910, 10},
         QRect(1280, 0, 1920, 1080),
         {1751, 28}},
        {"larger than the area: at its top-left",
         QRect(600, 0, 24, 24),
         {610, 10},
         QRect(0, 0, 300, 200),
         {0, 0}},
        {"no icon area: under the pointer in the upper half", std::nullopt, {700, 10}, screen, {540, 15}},
        {"no icon area: above the pointer in the lower half", std::nullopt, {700, 790}, screen, {540, 546}},
        {"no icon area: the pointer at the right edge", std::nullopt, {1270, 10}, screen, {960, 15}},
        {"no icon area: above a bottom panel the area leaves out",
         std::nullopt,
         {640, 785},
         QRect(0, 0, 1280, 770),
         {480, 530}},
        {"a stale icon area away from the pointer counts for nothing",
         QRect(0, 0, 22, 22),
         {11, 785},
         screen,
         {0, 541}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuBarPopoverGeometry(size, c.icon, c.pointer, c.screenArea), QRect(c.expected, size))
            << c.what;
    }
}

}  // namespace
}  // namespace tavigo
