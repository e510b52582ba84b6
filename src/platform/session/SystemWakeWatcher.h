#pragma once

#include <QDBusConnection>
#include <QObject>

#include "platform/power/LogindSleepWatcher.h"

namespace tavigo {

// Tells the app that the machine has resumed from a suspend (logind's PrepareForSleep(false)). The
// signal comes in a later turn of the event loop of the thread that built the watcher, never inside
// the D-Bus delivery, so its handlers may take their time and make bus calls of their own.
class SystemWakeWatcher final : public QObject {
    Q_OBJECT

  public:
    explicit SystemWakeWatcher(QDBusConnection systemBus, QObject* parent = nullptr);

  signals:
    void systemDidWake();

  private:
    LogindSleepWatcher sleepWatcher_;
};

}  // namespace tavigo
