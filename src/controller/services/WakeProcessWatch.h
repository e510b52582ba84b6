#pragma once

#include <functional>

namespace tavigo {

// Follows the process a while-process session keeps the machine awake for.
class WakeProcessWatch {
  public:
    enum class Start {
        // The process runs and is followed from now on.
        following,
        // The process had already exited; nothing is followed.
        gone,
        // The process cannot be followed (no pidfd); the earlier watch, if any, goes on.
        unavailable,
    };

    virtual ~WakeProcessWatch() = default;
    // Follows `processID` in place of any earlier process; `onExit` is called once, from the event
    // loop, when it exits.
    virtual Start follow(int processID, std::function<void()> onExit) = 0;
    // Stops following; `onExit` is not called any more.
    virtual void stop() = 0;
};

}  // namespace tavigo
