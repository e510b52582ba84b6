#include "TestEventLoop.h"

#include <QDeadlineTimer>

namespace tavigo::testing {

QCoreApplication& testApplication() {
    // A widget test may have made its QApplication first; a second application object would
    // replace it and leave widgets without one.
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        return *existing;
    }
    static int argc = 1;
    static char name[] = "tavigo_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

}  // namespace tavigo::testing
