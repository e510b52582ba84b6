#pragma once

#include <functional>

namespace tavigo {

// Reports the desktop session's screen locking and unlocking.
class WakeScreenLockSource {
  public:
    virtual ~WakeScreenLockSource() = default;
    // Replaces any earlier handler; `onChange(true)` when the screen locked, `(false)` when it unlocked.
    virtual void start(std::function<void(bool locked)> onChange) = 0;
};

}  // namespace tavigo
