#pragma once

#include <QStringList>
#include <optional>

#include "controller/WakeStudioServices.h"
#include "platform/clamshell/ClamshellAuthorizationInstaller.h"
#include "platform/environment/SystemEnvironmentRoots.h"

namespace tavigo {

// Where the Linux services look: the machine's own by default; tests give private buses, fixture
// trees and a guard installed under a temporary root.
struct LinuxWakeServiceSetup {
    SystemEnvironmentRoots roots = SystemEnvironmentRoots::ofThisMachine();
    ClamshellAuthorizationInstaller installer;
    // Searched in order for the guard script that the authorization installs.
    QStringList guardResourceFolders;
    QuorAppLogger* logger{};
};

// The real services of this machine: logind and desktop inhibitors, the activity pulse, the
// environment monitor and udev power-source observer, the inhibitor inspector, the closed-display
// guard, the wall clock, one worker thread, desktop notifications and sound-theme sounds. The caller
// adds the state file, launch at login, the language preference, the export picker and the
// screen-lock source.
WakeStudioServices makeLinuxWakeServices(LinuxWakeServiceSetup setup);

}  // namespace tavigo
