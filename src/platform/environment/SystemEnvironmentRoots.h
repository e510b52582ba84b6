#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace tavigo {

// Where the environment monitor looks: the kernel's file systems, the buses, the X display and the
// sound server. Tests point these at fixture trees, private buses and their own X server.
struct SystemEnvironmentRoots {
    QString sysfsRoot = QStringLiteral("/sys");
    QString procfsRoot = QStringLiteral("/proc");
    // A connection that is not connected stands for a bus that is not there.
    QDBusConnection systemBus{QString()};
    QDBusConnection sessionBus{QString()};
    // The X display (":0"); empty when there is none.
    QString x11DisplayName;
    // The sound server's address; empty for the client library's default.
    QString pulseServer;
    // Folders holding desktop entries, searched in order for application names.
    QStringList applicationFolders;

    // The machine's own: /sys, /proc, the system and session buses, $DISPLAY, and the XDG data
    // folders' "applications".
    static SystemEnvironmentRoots ofThisMachine();
};

}  // namespace tavigo
