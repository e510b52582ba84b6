#pragma once

#include <array>

namespace tavigo {

// The session builder's mode tabs, in the order they are shown.
enum class CustomModeSelection { duration, untilTime, whileApp, whileFile, untilBattery };

inline constexpr std::array customModeSelections{
    CustomModeSelection::duration, CustomModeSelection::untilTime, CustomModeSelection::whileApp,
    CustomModeSelection::whileFile, CustomModeSelection::untilBattery};

}  // namespace tavigo
