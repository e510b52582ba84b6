#pragma once

#include <QDateTime>
#include <optional>

#include "core/engine/EnvironmentSampleScope.h"
#include "core/model/SystemEnvironmentSnapshot.h"

namespace tavigo {

// Samples the machine (`SystemEnvironmentMonitor` on this machine): the parts in `scope` afresh,
// the rest copied from `preserving`.
class WakeEnvironmentSampler {
  public:
    virtual ~WakeEnvironmentSampler() = default;
    [[nodiscard]] virtual SystemEnvironmentSnapshot sample(
        const QDateTime& now, EnvironmentSampleScope scope,
        const std::optional<SystemEnvironmentSnapshot>& preserving) = 0;
};

}  // namespace tavigo
