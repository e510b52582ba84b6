#pragma once

#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// What a right click on the tray item does.
enum class MenuBarRightClickAction { toggleAwake, contextMenu };

template <>
struct EnumTraits<MenuBarRightClickAction> {
    using E = MenuBarRightClickAction;
    static constexpr std::array names{
        std::pair{E::toggleAwake, "toggleAwake"},
        std::pair{E::contextMenu, "contextMenu"},
    };
};

}  // namespace tavigo
