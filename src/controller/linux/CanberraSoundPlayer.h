#pragma once

#include "controller/seams/WakeSoundPlayer.h"

struct ca_context;

namespace tavigo {

class QuorAppLogger;

// The desktop's sound theme through libcanberra: a session start plays the event "complete", its end
// "power-unplug". Where no sound server runs or the theme lacks the sound, nothing is heard. The
// library is opened at the first sound, not linked, so that starting the app never loads the sound
// chain; where it is missing nothing is heard and the first sound says so once in `logger`.
class CanberraSoundPlayer final : public WakeSoundPlayer {
  public:
    explicit CanberraSoundPlayer(QuorAppLogger* logger = nullptr);
    ~CanberraSoundPlayer() override;
    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

    void play(WakeSound sound) override;

  private:
    // The context of the first sound, made on the first call; null when none can be made.
    ca_context* context();

    QuorAppLogger* logger_;
    ca_context* context_{};
    bool contextTried_{};
};

}  // namespace tavigo
