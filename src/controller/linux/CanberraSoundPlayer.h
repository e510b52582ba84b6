#pragma once

#include "controller/seams/WakeSoundPlayer.h"

struct ca_context;

namespace tavigo {

// The desktop's sound theme through libcanberra: a session start plays the event "complete", its end
// "power-unplug". Where no sound server runs or the theme lacks the sound, nothing is heard.
class CanberraSoundPlayer final : public WakeSoundPlayer {
  public:
    CanberraSoundPlayer();
    ~CanberraSoundPlayer() override;
    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

    void play(WakeSound sound) override;

  private:
    ca_context* context_{};
};

}  // namespace tavigo
