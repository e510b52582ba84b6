#include "platform/environment/SystemEnvironmentRoots.h"

#include <QStandardPaths>

namespace tavigo {

SystemEnvironmentRoots SystemEnvironmentRoots::ofThisMachine() {
    SystemEnvironmentRoots roots;
    roots.systemBus = QDBusConnection::systemBus();
    roots.sessionBus = QDBusConnection::sessionBus();
    roots.x11DisplayName = qEnvironmentVariable("DISPLAY");
    roots.applicationFolders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    return roots;
}

}  // namespace tavigo
