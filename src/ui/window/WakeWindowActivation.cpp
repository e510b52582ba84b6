#include "ui/window/WakeWindowActivation.h"

#include <QGuiApplication>
#include <QWidget>

namespace tavigo {

namespace {

const char* const activationTokenVariable = "XDG_ACTIVATION_TOKEN";

bool isWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void activateWindowWith(QWidget& window, const WakeWindowActivation& activation) {
    window.raise();
    // Qt's Wayland shell integration presents the token found in the environment with the next
    // activation request; it must not linger for a later request or a child process.
    const bool presentsToken = isWayland() && !activation.activationToken.isEmpty();
    if (presentsToken) {
        qputenv(activationTokenVariable, activation.activationToken.toUtf8());
    }
    window.activateWindow();
    if (presentsToken) {
        qunsetenv(activationTokenVariable);
    }
}

}  // namespace tavigo
