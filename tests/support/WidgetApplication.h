#pragma once

#include <QApplication>

namespace tavigo::testing {

// The one QApplication of a widget test executable, created on first use on the offscreen platform.
// It is never destroyed: at exit, after the tests, Qt's input devices would outlive it in the wrong order.
inline QApplication& widgetApplication() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "tavigo_widget_tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace tavigo::testing
