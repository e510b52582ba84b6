#include "X11Desktop.h"

#include "WidgetApplication.h"

namespace tavigo::testing {

namespace {

const QString registrarPath = QStringLiteral("/com/canonical/AppMenu/Registrar");

}  // namespace

X11Desktop::X11Desktop() {
    if (!display.isRunning() || !sessionBus.isRunning()) {
        return;
    }
    registrar = std::make_unique<DbusMockService>(
        DbusMockService::bare(sessionBus.address(), false, QStringLiteral("com.canonical.AppMenu.Registrar"),
                              registrarPath, QStringLiteral("com.canonical.AppMenu.Registrar")));
    if (!registrar->isReady() ||
        !registrar->runControlScript(
            registrarPath, QStringLiteral("mock.AddMethod('', 'RegisterWindow', 'uo', '', '')\n"
                                          "mock.AddMethod('', 'UnregisterWindow', 'u', '', '')\n"))) {
        return;
    }
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.address().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    widgetApplication();
}

QString X11Desktop::failure() const {
    if (!display.isRunning()) {
        return display.failure();
    }
    if (!sessionBus.isRunning()) {
        return sessionBus.failure();
    }
    return registrar && registrar->isReady() ? QString() : QStringLiteral("no registrar on the session bus");
}

QStringList X11Desktop::registeredWindows() const {
    QString output;
    registrar->runControlScript(
        registrarPath,
        QStringLiteral("for _, (window, _) in mock.GetMethodCalls('RegisterWindow'):\n"
                       "    print(int(window))\n"),
        &output);
    return output.split(u'\n', Qt::SkipEmptyParts);
}

const X11Desktop& x11Desktop() {
    static const X11Desktop desktop;
    return desktop;
}

}  // namespace tavigo::testing
