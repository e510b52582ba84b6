#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

namespace tavigo {

// A running timer; destroying the handle cancels it, and a cancelled timer never fires again.
class WakeTimer {
  public:
    virtual ~WakeTimer() = default;
};

// The controller's only source of time: the current instant and the timers of its loop, its toasts
// and its delayed actions. Callbacks run on the controller's thread.
class WakeClock {
  public:
    virtual ~WakeClock() = default;

    [[nodiscard]] virtual QDateTime now() const = 0;
    // Calls `fire` once, `seconds` from now.
    [[nodiscard]] virtual std::unique_ptr<WakeTimer> startOneShot(double seconds,
                                                                  std::function<void()> fire) = 0;
    // Calls `fire` every `seconds`, first `seconds` from now.
    [[nodiscard]] virtual std::unique_ptr<WakeTimer> startRepeating(double seconds,
                                                                    std::function<void()> fire) = 0;
};

}  // namespace tavigo
