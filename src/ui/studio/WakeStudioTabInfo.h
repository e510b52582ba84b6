#pragma once

#include <QString>
#include <array>

#include "controller/WakeStudioTab.h"

namespace tavigo {

// A tab of the studio window as its button shows it.
struct WakeStudioTabInfo {
    WakeStudioTab tab;
    QString titleEN;
    QString titleTR;
    QString symbol;
};

// Every tab, in the order the header shows them.
const std::array<WakeStudioTabInfo, 5>& wakeStudioTabs();

}  // namespace tavigo
