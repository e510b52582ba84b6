#include "platform/session/SystemWakeWatcher.h"

namespace tavigo {

SystemWakeWatcher::SystemWakeWatcher(QDBusConnection systemBus, QObject* parent)
    : QObject(parent), sleepWatcher_(std::move(systemBus), [this](bool suspending) {
          if (!suspending) {
              QMetaObject::invokeMethod(this, &SystemWakeWatcher::systemDidWake, Qt::QueuedConnection);
          }
      }) {}

}  // namespace tavigo
