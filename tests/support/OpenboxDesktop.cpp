#include "OpenboxDesktop.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QThread>
#include <csignal>

namespace tavigo::testing {

OpenboxDesktop::OpenboxDesktop() {
    if (!display_.isRunning()) {
        failure_ = display_.failure();
        return;
    }
    qputenv("DISPLAY", display_.name().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")})) {
        failure_ = QStringLiteral("openbox did not start");
        return;
    }
    // A window manager announces itself on the root window once it manages the screen.
    const QDeadlineTimer deadline(10000);
    while (!display_
                .run(QStringLiteral("xprop"),
                     {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id"))) {
        if (deadline.hasExpired()) {
            failure_ = QStringLiteral("openbox never managed the display");
            return;
        }
        QThread::msleep(50);
    }
}

OpenboxDesktop::~OpenboxDesktop() {
    for (auto program = programs_.rbegin(); program != programs_.rend(); ++program) {
        (*program)->terminate();
        (*program)->waitForFinished(3000);
    }
}

bool OpenboxDesktop::start(const QString& program, const QStringList& arguments) {
    auto& process = *programs_.emplace_back(std::make_unique<QProcess>());
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    return process.waitForStarted(5000);
}

}  // namespace tavigo::testing
