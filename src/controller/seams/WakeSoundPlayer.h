#pragma once

namespace tavigo {

// The two sounds of the app: a session starts, a session ends.
enum class WakeSound { sessionStarted, sessionEnded };

// Plays a sound without waiting for it; silent where the machine cannot play it.
class WakeSoundPlayer {
  public:
    virtual ~WakeSoundPlayer() = default;
    virtual void play(WakeSound sound) = 0;
};

}  // namespace tavigo
