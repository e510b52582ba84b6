#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

namespace tavigo {

struct QuorMenuElement;

// Titles and conditions are functions, evaluated each time a menu is refreshed or opened, so they
// follow the interface language and the app's state.
using QuorMenuTitle = std::function<QString()>;
using QuorMenuCondition = std::function<bool()>;

// One command. `shortcut` is written with Ctrl where the command key is meant; empty for none.
struct QuorMenuItem {
    QuorMenuTitle title{};
    QKeySequence shortcut{};
    // Absent: always enabled.
    QuorMenuCondition isEnabled{};
    // Absent: never hidden. A hidden item is also disabled, so its shortcut does nothing.
    QuorMenuCondition isHidden{};
    // Disabled while a text field has the focus, so typing never triggers it.
    bool skipWhenEditingText{};
    std::function<void()> action{};
};

struct QuorMenuDivider {
    // Absent: never hidden.
    QuorMenuCondition isHidden{};
};

// A submenu whose items are built again from `items` each time it opens.
struct QuorSubmenu {
    QuorMenuTitle title{};
    std::function<std::vector<QuorMenuElement>()> items{};
};

struct QuorMenuElement {
    std::variant<QuorMenuItem, QuorMenuDivider, QuorSubmenu> value;
};

// One top-level menu supplied by the app.
struct QuorCustomMenu {
    QuorMenuTitle title{};
    std::vector<QuorMenuElement> elements{};
};

}  // namespace tavigo
