#pragma once

#include <QString>
#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// Icon theme of the tray item; the stored text is also its identifier.
enum class MenuBarIconTheme { coffee, bolt, eye, sunMoon, flame };

template <>
struct EnumTraits<MenuBarIconTheme> {
    using E = MenuBarIconTheme;
    static constexpr std::array names{
        std::pair{E::coffee, "coffee"}, std::pair{E::bolt, "bolt"},   std::pair{E::eye, "eye"},
        std::pair{E::sunMoon, "sunMoon"}, std::pair{E::flame, "flame"},
    };
};

// Symbol names of the icon while a session runs and while none runs.
QString activeSymbol(MenuBarIconTheme theme);
QString idleSymbol(MenuBarIconTheme theme);
QString displayName(MenuBarIconTheme theme, bool isTurkish);

}  // namespace tavigo
