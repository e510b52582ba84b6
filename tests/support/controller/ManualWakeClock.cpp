#include "ManualWakeClock.h"

#include <cmath>

namespace tavigo::testing {

namespace {

class ManualTimer final : public WakeTimer {
  public:
    ManualTimer(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~ManualTimer() override { cancel_(); }

  private:
    std::function<void()> cancel_;
};

qint64 toMs(double seconds) {
    return std::llround(seconds * 1000);
}

}  // namespace

ManualWakeClock::ManualWakeClock(QDateTime start) : state_(std::make_shared<State>()) {
    state_->now = std::move(start);
}

std::unique_ptr<WakeTimer> ManualWakeClock::startOneShot(double seconds, std::function<void()> fire) {
    return start(seconds, false, std::move(fire));
}

std::unique_ptr<WakeTimer> ManualWakeClock::startRepeating(double seconds, std::function<void()> fire) {
    return start(seconds, true, std::move(fire));
}

std::unique_ptr<WakeTimer> ManualWakeClock::start(double seconds, bool repeating,
                                                  std::function<void()> fire) {
    const int id = state_->nextID++;
    const qint64 interval = std::max<qint64>(toMs(seconds), 1);
    state_->timers.emplace(id, Timer{state_->now.addMSecs(interval), interval, repeating, std::move(fire)});
    std::weak_ptr<State> weak = state_;
    return std::make_unique<ManualTimer>([weak, id] {
        if (auto state = weak.lock()) {
            state->timers.erase(id);
        }
    });
}

void ManualWakeClock::advance(double seconds) {
    const QDateTime target = state_->now.addMSecs(toMs(seconds));
    for (;;) {
        auto next = state_->timers.end();
        for (auto it = state_->timers.begin(); it != state_->timers.end(); ++it) {
            if (it->second.due <= target &&
                (next == state_->timers.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == state_->timers.end()) {
            break;
        }
        state_->now = next->second.due;
        // The callback may cancel or start timers, this one included.
        std::function<void()> fire = next->second.fire;
        if (next->second.repeating) {
            next->second.due = next->second.due.addMSecs(next->second.intervalMs);
        } else {
            state_->timers.erase(next);
        }
        fire();
    }
    state_->now = target;
}

void ManualWakeClock::suspend(double seconds) {
    state_->now = state_->now.addMSecs(toMs(seconds));
}

double ManualWakeClock::repeatingInterval() const {
    double interval = 0;
    int count = 0;
    for (const auto& [id, timer] : state_->timers) {
        if (timer.repeating) {
            interval = double(timer.intervalMs) / 1000;
            ++count;
        }
    }
    return count == 1 ? interval : 0;
}

}  // namespace tavigo::testing
