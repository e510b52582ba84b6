#include "controller/seams/SystemWakeClock.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

namespace tavigo {

namespace {

class QtWakeTimer final : public WakeTimer {
  public:
    explicit QtWakeTimer(QTimer* timer) : timer_(timer) {}
    // The timer may already be gone with its clock. A timer may be cancelled from its own timeout,
    // so it is stopped at once and deleted later.
    ~QtWakeTimer() override {
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
        }
    }

  private:
    QPointer<QTimer> timer_;
};

}  // namespace

QDateTime SystemWakeClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

std::unique_ptr<WakeTimer> SystemWakeClock::startOneShot(double seconds, std::function<void()> fire) {
    return start(seconds, false, std::move(fire));
}

std::unique_ptr<WakeTimer> SystemWakeClock::startRepeating(double seconds, std::function<void()> fire) {
    return start(seconds, true, std::move(fire));
}

std::unique_ptr<WakeTimer> SystemWakeClock::start(double seconds, bool repeating,
                                                  std::function<void()> fire) {
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    connect(timer, &QTimer::timeout, timer, std::move(fire));
    timer->start(static_cast<int>(std::llround(std::max(seconds, 0.0) * 1000)));
    return std::make_unique<QtWakeTimer>(timer);
}

}  // namespace tavigo
