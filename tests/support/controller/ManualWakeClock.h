#pragma once

#include <QDateTime>
#include <map>
#include <memory>

#include "controller/seams/WakeClock.h"

namespace tavigo::testing {

// A clock that moves only when the test moves it. Advancing fires every timer that falls due on the
// way, each at its own due time (the clock reads that time while it fires), in the order they fall
// due; a repeating timer fires as often as its interval fits.
class ManualWakeClock final : public WakeClock {
  public:
    explicit ManualWakeClock(QDateTime start);

    [[nodiscard]] QDateTime now() const override { return state_->now; }
    [[nodiscard]] std::unique_ptr<WakeTimer> startOneShot(double seconds,
                                                          std::function<void()> fire) override;
    [[nodiscard]] std::unique_ptr<WakeTimer> startRepeating(double seconds,
                                                            std::function<void()> fire) override;

    void advance(double seconds);
    // Moves time forward without firing anything, as a suspended machine's clock does; timers that
    // fell due fire at the next `advance`.
    void suspend(double seconds);
    // How many timers are running.
    [[nodiscard]] int timerCount() const { return static_cast<int>(state_->timers.size()); }
    // The interval of the one repeating timer; 0 when there is none or several.
    [[nodiscard]] double repeatingInterval() const;

  private:
    struct Timer {
        QDateTime due;
        qint64 intervalMs{};
        bool repeating{};
        std::function<void()> fire;
    };
    struct State {
        QDateTime now;
        int nextID{};
        std::map<int, Timer> timers;
    };

    std::unique_ptr<WakeTimer> start(double seconds, bool repeating, std::function<void()> fire);

    std::shared_ptr<State> state_;
};

}  // namespace tavigo::testing
