#pragma once

#include <QString>
#include <variant>

namespace tavigo {

// Why closed-display mode could not be switched on, or its authorization not changed.
struct ClamshellActivationError {
    struct ControlDirectoryFailed {
        QString message;
        bool operator==(const ControlDirectoryFailed&) const = default;
    };
    struct AuthorizationFailed {
        QString message;
        bool operator==(const AuthorizationFailed&) const = default;
    };
    // The message is "spawn_failed", "timeout", "exit_" and the exit status, or the guard's reason text.
    struct GuardFailedToStart {
        QString message;
        bool operator==(const GuardFailedToStart&) const = default;
    };
    struct GuardScriptMissing {
        bool operator==(const GuardScriptMissing&) const = default;
    };
    struct UserCancelled {
        bool operator==(const UserCancelled&) const = default;
    };
    struct AuthorizationRequired {
        bool operator==(const AuthorizationRequired&) const = default;
    };
    struct NoACPower {
        bool operator==(const NoACPower&) const = default;
    };

    using Value = std::variant<ControlDirectoryFailed, AuthorizationFailed, GuardFailedToStart,
                               GuardScriptMissing, UserCancelled, AuthorizationRequired, NoACPower>;

    Value value;

    static ClamshellActivationError controlDirectoryFailed(QString message) {
        return {ControlDirectoryFailed{std::move(message)}};
    }
    static ClamshellActivationError authorizationFailed(QString message) {
        return {AuthorizationFailed{std::move(message)}};
    }
    static ClamshellActivationError guardFailedToStart(QString message) {
        return {GuardFailedToStart{std::move(message)}};
    }
    static ClamshellActivationError guardScriptMissing() { return {GuardScriptMissing{}}; }
    static ClamshellActivationError userCancelled() { return {UserCancelled{}}; }
    static ClamshellActivationError authorizationRequired() { return {AuthorizationRequired{}}; }
    static ClamshellActivationError noACPower() { return {NoACPower{}}; }

    bool operator==(const ClamshellActivationError&) const = default;
};

}  // namespace tavigo
