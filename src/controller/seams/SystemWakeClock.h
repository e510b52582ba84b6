#pragma once

#include <QObject>

#include "controller/seams/WakeClock.h"

namespace tavigo {

// The wall clock and QTimers on the calling thread's event loop. Each timer is a child of the clock,
// so the clock and its children own a timer exactly while one is running.
class SystemWakeClock final : public QObject, public WakeClock {
  public:
    explicit SystemWakeClock(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] std::unique_ptr<WakeTimer> startOneShot(double seconds,
                                                          std::function<void()> fire) override;
    [[nodiscard]] std::unique_ptr<WakeTimer> startRepeating(double seconds,
                                                            std::function<void()> fire) override;

  private:
    std::unique_ptr<WakeTimer> start(double seconds, bool repeating, std::function<void()> fire);
};

}  // namespace tavigo
