#pragma once

#include <variant>

#include "kit/localization/QuorLanguage.h"

namespace tavigo {

// The user's choice of interface language: a fixed language, or whatever the system prefers.
struct QuorLanguageSelection {
    struct Explicit {
        QuorLanguage language{QuorLanguage::en};
        bool operator==(const Explicit&) const = default;
    };
    struct System {
        bool operator==(const System&) const = default;
    };

    std::variant<Explicit, System> value;

    static QuorLanguageSelection explicitLanguage(QuorLanguage language) { return {Explicit{language}}; }
    static QuorLanguageSelection system() { return {System{}}; }

    [[nodiscard]] bool isSystem() const { return std::holds_alternative<System>(value); }
    // The carried language, or the system-resolved one.
    [[nodiscard]] QuorLanguage resolvedLanguage() const;

    bool operator==(const QuorLanguageSelection&) const = default;
};

size_t qHash(const QuorLanguageSelection& selection, size_t seed = 0);

}  // namespace tavigo
