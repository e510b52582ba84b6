#pragma once

#include <QDBusConnection>
#include <QString>
#include <vector>

#include "kit/logging/QuorAppLogger.h"
#include "platform/inspector/SystemAssertionEntry.h"

namespace tavigo {

// Lists what keeps the machine from sleeping right now: logind's blocking inhibitors of every
// process, plus GNOME's session inhibitors where gnome-session runs (they carry no pid, so they are
// listed under pid 0 and their application id). Inhibitors of the idle state block the display (and the
// system); those of sleep, the lid switch or shutdown block the system; the rest (power keys, delay locks)
// are left out. The app's own entries (its pid, or "Tavigo" in the holder's name) come first, then display
// blockers, then by process name and assertion name. Stateless.
class SystemAssertionsInspector {
  public:
    // `procRoot` is the procfs mount ("/proc"), where process names are read from `<pid>/comm`. A list
    // that cannot be read is logged to `logger` under "power" (at debug: the caller asks often).
    SystemAssertionsInspector(QDBusConnection systemBus, QDBusConnection sessionBus, QString procRoot,
                              QuorAppLogger* logger = nullptr);

    // An empty list when logind cannot be asked.
    [[nodiscard]] std::vector<SystemAssertionEntry> fetchActiveAssertions() const;

  private:
    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    QString procRoot_;
    QuorAppLogger* logger_;
};

}  // namespace tavigo
