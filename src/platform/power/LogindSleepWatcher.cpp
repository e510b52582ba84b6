#include "platform/power/LogindSleepWatcher.h"

namespace tavigo {

LogindSleepWatcher::LogindSleepWatcher(QDBusConnection systemBus, std::function<void(bool)> onPrepareForSleep)
    : onPrepareForSleep_(std::move(onPrepareForSleep)) {
    systemBus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                      this, SLOT(prepareForSleep(bool)));
}

void LogindSleepWatcher::prepareForSleep(bool suspending) {
    onPrepareForSleep_(suspending);
}

}  // namespace tavigo
