#include <QByteArray>
#include <QtGlobal>

namespace {

// The studio window is larger than the offscreen platform's standard 800 × 600 screen, which
// would squeeze any frame a test restores; these tests get a 1920 × 1080 screen instead. Runs
// before main, so before the test application is made.
const bool fullHdScreen = [] {
    return qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TAVIGO_TEST_FIXTURES +
                                          "/offscreen/full-hd-screen.json");
}();

}  // namespace
