// Holds a full keep-awake policy until it is killed: `tavigo_inhibitor_holder <system bus> <session bus>`.
// Prints "held" once the inhibitors are in place. The crash test kills it with SIGKILL and checks that
// nothing it held survives it.
#include <QCoreApplication>
#include <cstdio>

#include "platform/power/PowerAssertionService.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: tavigo_inhibitor_holder <system bus address> <session bus address>\n", stderr);
        return 2;
    }
    tavigo::PowerAssertionService service(
        QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), "system"),
        QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[2]), "session"), QString());
    const tavigo::HeldAssertionStatus status =
        service.apply(tavigo::WakePowerPolicy::fullAwake, "Held by a child");
    std::puts(status.systemAssertionActive ? "held" : "not held");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
