#pragma once

#include <optional>
#include <variant>

namespace tavigo {

// What the controller shows about closed-display mode.
struct ClamshellGuardState {
    // A guard session is running; the guard's pid when it reported one.
    struct Active {
        std::optional<int> guardPID;
        bool operator==(const Active&) const = default;
    };
    struct Inactive {
        bool operator==(const Inactive&) const = default;
    };
    struct Activating {
        bool operator==(const Activating&) const = default;
    };

    using Value = std::variant<Active, Inactive, Activating>;

    Value value{Inactive{}};

    static ClamshellGuardState active(std::optional<int> guardPID) { return {Active{guardPID}}; }
    static ClamshellGuardState inactive() { return {Inactive{}}; }
    static ClamshellGuardState activating() { return {Activating{}}; }

    bool operator==(const ClamshellGuardState&) const = default;
};

}  // namespace tavigo
