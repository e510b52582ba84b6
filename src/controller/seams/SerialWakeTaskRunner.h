#pragma once

#include "controller/seams/WakeTaskRunner.h"
#include "platform/clamshell/SerialWorkQueue.h"

namespace tavigo {

// One worker thread. Destroying the runner finishes the queued tasks and joins the thread.
class SerialWakeTaskRunner final : public WakeTaskRunner {
  public:
    void run(std::function<void()> work) override { queue_.post(std::move(work)); }

  private:
    SerialWorkQueue queue_;
};

}  // namespace tavigo
