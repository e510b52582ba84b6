#pragma once

#include <optional>

namespace tavigo {

// A guard session that came up.
struct ClamshellActivationOutcome {
    // The guard's own pid; absent when it could not be read.
    std::optional<int> guardPID;
    // The one-time authorization was installed during this activation.
    bool authorizedJustNow{};

    bool operator==(const ClamshellActivationOutcome&) const = default;
};

}  // namespace tavigo
