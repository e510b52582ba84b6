#pragma once

#include <QDateTime>

#include "core/model/ActivityPulseMode.h"

namespace tavigo {

// Makes an idle user look present (`ActivityPulseService` on this machine).
class WakeActivityPulse {
  public:
    virtual ~WakeActivityPulse() = default;
    // True when a pulse was made.
    virtual bool pulseIfNeeded(ActivityPulseMode mode, double userIdleSeconds, double idleThresholdSeconds,
                               double intervalSeconds, const QDateTime& now) = 0;
    virtual void resetTimer() = 0;
};

}  // namespace tavigo
