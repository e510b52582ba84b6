#pragma once

#include <QDBusConnection>
#include <QString>
#include <vector>

#include "platform/inspector/SystemAssertionEntry.h"

namespace tavigo {

// Lists what keeps the machine from sleeping right now: logind's blocking inhibitors of every
// process. Inhibitors of the idle state block the display (and the system); those of sleep, the lid
// switch or shutdown block the system; the rest (power keys, delay locks) are left out. The app's own
// entries (its pid, or "Tavigo" in the holder's name) come first, then display blockers, then by
// process name and assertion name. Stateless.
class SystemAssertionsInspector {
  public:
    // `procRoot` is the procfs mount ("/proc"), where process names are read from `<pid>/comm`.
    SystemAssertionsInspector(QDBusConnection systemBus, QString procRoot);

    // An empty list when logind cannot be asked.
    [[nodiscard]] std::vector<SystemAssertionEntry> fetchActiveAssertions() const;

  private:
    QDBusConnection systemBus_;
    QString procRoot_;
};

}  // namespace tavigo
