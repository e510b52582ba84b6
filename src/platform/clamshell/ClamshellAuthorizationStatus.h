#pragma once

#include <variant>

namespace tavigo {

// Whether the guard helper can be run without a password, and at which version.
struct ClamshellAuthorizationStatus {
    // The helper is installed, secure, runs through `sudo -n` and reports at least the required version.
    struct Authorized {
        int helperVersion{};
        bool operator==(const Authorized&) const = default;
    };
    // The helper runs through `sudo -n` but reports an older version.
    struct NeedsUpgrade {
        int installedVersion{};
        int requiredVersion{};
        bool operator==(const NeedsUpgrade&) const = default;
    };
    struct NotAuthorized {
        bool operator==(const NotAuthorized&) const = default;
    };

    using Value = std::variant<Authorized, NeedsUpgrade, NotAuthorized>;

    Value value{NotAuthorized{}};

    static ClamshellAuthorizationStatus authorized(int helperVersion) { return {Authorized{helperVersion}}; }
    static ClamshellAuthorizationStatus needsUpgrade(int installedVersion, int requiredVersion) {
        return {NeedsUpgrade{installedVersion, requiredVersion}};
    }
    static ClamshellAuthorizationStatus notAuthorized() { return {NotAuthorized{}}; }

    [[nodiscard]] bool isAuthorized() const { return std::holds_alternative<Authorized>(value); }

    bool operator==(const ClamshellAuthorizationStatus&) const = default;
};

}  // namespace tavigo
