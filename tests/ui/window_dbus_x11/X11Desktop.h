#pragma once

#include <QString>
#include <memory>

#include "DbusMockService.h"
#include "PrivateDbusDaemon.h"
#include "XvfbDisplay.h"

namespace tavigo::testing {

// A desktop of the executable's own: an X server, a session bus on which a global-menu registrar
// (com.canonical.AppMenu.Registrar, as KDE Plasma and the global-menu applets serve it) records the
// windows whose menus it is given, and the test application on both. Made on first use, before any
// other application object.
struct X11Desktop {
    X11Desktop();

    [[nodiscard]] bool isReady() const { return failure().isEmpty(); }
    [[nodiscard]] QString failure() const;
    // The window ids the registrar was given, in order.
    [[nodiscard]] QStringList registeredWindows() const;

    XvfbDisplay display;
    PrivateDbusDaemon sessionBus;
    std::unique_ptr<DbusMockService> registrar;
};

const X11Desktop& x11Desktop();

}  // namespace tavigo::testing
