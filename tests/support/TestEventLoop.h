#pragma once

#include <QCoreApplication>
#include <functional>

namespace tavigo::testing {

// The test process's application object (a QApplication made before is kept), else a QCoreApplication made on
// first use: socket notifiers, posted calls and D-Bus signals need one. It lives until the process ends.
QCoreApplication& testApplication();

// Runs the event loop until `done` holds or `timeoutMs` have passed; returns `done()`.
bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace tavigo::testing
