#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace tavigo {

// Reports logind's PrepareForSleep signal: `true` just before a suspend, `false` after the resume.
// Delivered on the thread that created the watcher, through its event loop.
class LogindSleepWatcher final : public QObject {
    Q_OBJECT

  public:
    LogindSleepWatcher(QDBusConnection systemBus, std::function<void(bool suspending)> onPrepareForSleep);

  private Q_SLOTS:
    void prepareForSleep(bool suspending);

  private:
    std::function<void(bool)> onPrepareForSleep_;
};

}  // namespace tavigo
