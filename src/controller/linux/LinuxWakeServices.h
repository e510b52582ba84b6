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
    // The login session whose screen lock is followed (XDG_SESSION_ID); empty means this process's.
    QString loginSessionId;
    QuorAppLogger* logger{};
};

// The real services of this machine: logind and desktop inhibitors, the activity pulse, the
// environment monitor and udev power-source observer, the inhibitor inspector, the closed-display
// guard, the login session's screen lock, global shortcuts, the wall clock, one worker thread,
// desktop notifications and sound-theme sounds. The caller adds the state file, launch at login, the
// language preference and the export picker. Build it on the thread that runs the event loop.
WakeStudioServices makeLinuxWakeServices(LinuxWakeServiceSetup setup);

}  // namespace tavigo
