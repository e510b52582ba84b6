#pragma once

#include <QString>

#include "kit/logging/QuorAppVersion.h"

namespace tavigo {

// The "lifecycle" line written once the app has started, in both the tray and the headless mode:
// "Tavigo v0.1.0 (1) launched (Debian GNU/Linux 13 (trixie))". The system is the PRETTY_NAME of
// `osReleaseText` (an os-release file's content), else "Linux " and the kernel release.
QString tavigoLaunchMessage(const QuorAppVersion& version, const QString& osReleaseText,
                            const QString& kernelRelease);

// The same for this machine: /etc/os-release (else /usr/lib/os-release) and uname(2).
QString tavigoLaunchMessageOfThisMachine(const QuorAppVersion& version);

}  // namespace tavigo
