#include <gtest/gtest.h>

#include <QDir>

#include "XvfbDisplay.h"
#include "platform/power/PowerAssertionService.h"

namespace tavigo {
namespace {

using testing::XvfbDisplay;

// A service with no D-Bus at all, so that only the X server can answer.
PowerAssertionService serviceOn(const XvfbDisplay& display) {
    const QString nowhere =
        QStringLiteral("unix:path=") + QDir::tempPath() + QStringLiteral("/tavigo-no-such-bus");
    return {QDBusConnection::connectToBus(nowhere, "x11-offline"),
            QDBusConnection::connectToBus(nowhere, "x11-offline"), display.name()};
}

TEST(PowerAssertionServiceOnX11, TheXServerAcceptsUserActivity) {
    const XvfbDisplay display;
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    EXPECT_TRUE(serviceOn(display).declareUserActivity("Tavigo prevent screensaver"));
}

TEST(PowerAssertionServiceOnX11, AServerWithoutDpmsCannotSleepTheDisplay) {
    const XvfbDisplay display;  // Xvfb has no DPMS extension
    ASSERT_TRUE(display.isRunning()) << display.failure().toStdString();
    EXPECT_FALSE(serviceOn(display).sleepDisplayNow());
}

}  // namespace
}  // namespace tavigo
