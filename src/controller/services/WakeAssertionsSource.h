#pragma once

#include <vector>

#include "platform/inspector/SystemAssertionEntry.h"

namespace tavigo {

// Lists what keeps the machine awake (`SystemAssertionsInspector` on this machine).
class WakeAssertionsSource {
  public:
    virtual ~WakeAssertionsSource() = default;
    [[nodiscard]] virtual std::vector<SystemAssertionEntry> fetchActiveAssertions() const = 0;
};

}  // namespace tavigo
