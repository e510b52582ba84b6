#pragma once

#include <variant>

#include "core/model/WakeSessionHistoryEntry.h"

namespace tavigo {

// The result of one engine tick.
struct WakeTickOutcome {
    // The session reached its end during this tick and has been removed.
    struct Ended {
        WakeSessionHistoryEntry entry;
        WakeEndReason reason{};
        bool operator==(const Ended&) const = default;
    };
    // There was no session.
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    // The session continues.
    struct Active {
        bool operator==(const Active&) const = default;
    };

    std::variant<Ended, Idle, Active> value;

    template <class Case>
    [[nodiscard]] const Case* as() const {
        return std::get_if<Case>(&value);
    }

    bool operator==(const WakeTickOutcome&) const = default;
};

}  // namespace tavigo
