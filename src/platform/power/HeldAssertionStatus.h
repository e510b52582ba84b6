#pragma once

namespace tavigo {

// Which kinds of sleep the power service is blocking right now; a flag is true while at least one
// of its inhibitors is really held.
struct HeldAssertionStatus {
    bool displayAssertionActive{};
    bool systemAssertionActive{};
    bool closedDisplayAssertionActive{};
    bool processActivityActive{};

    [[nodiscard]] bool isAnyActive() const {
        return displayAssertionActive || systemAssertionActive || closedDisplayAssertionActive ||
               processActivityActive;
    }

    bool operator==(const HeldAssertionStatus&) const = default;
};

}  // namespace tavigo
