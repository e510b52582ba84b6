#pragma once

#include <functional>

namespace tavigo {

// Runs work that may block (the closed-display helper, the administrator dialog, a display switch)
// away from the controller's thread, one task at a time in the order given. The work posts its own
// result back.
class WakeTaskRunner {
  public:
    virtual ~WakeTaskRunner() = default;
    virtual void run(std::function<void()> work) = 0;
};

}  // namespace tavigo
