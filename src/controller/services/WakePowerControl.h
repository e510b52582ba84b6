#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/model/WakePowerPolicy.h"
#include "platform/power/HeldAssertionStatus.h"

namespace tavigo {

// What the controller asks of the power service (`PowerAssertionService` on this machine).
class WakePowerControl {
  public:
    virtual ~WakePowerControl() = default;
    // Holds what `policy` asks for; no policy releases everything.
    virtual HeldAssertionStatus apply(const std::optional<WakePowerPolicy>& policy,
                                      const QString& reason) = 0;
    virtual void releaseAll() = 0;
    virtual bool declareUserActivity(const QString& reason) = 0;
    // May block for a few seconds on the desktop's peers; the controller calls it off its thread.
    virtual bool sleepDisplayNow() = 0;
    // How many of the volumes were touched.
    virtual int pulseDisks(const QStringList& volumePaths) = 0;
};

}  // namespace tavigo
