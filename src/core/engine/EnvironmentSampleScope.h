#pragma once

#include <cstdint>

namespace tavigo {

// Which parts of the machine's state the environment monitor reads afresh on a tick: a set of flags
// over a 32-bit value.
struct EnvironmentSampleScope {
    std::uint32_t rawValue{};

    static constexpr EnvironmentSampleScope none() { return {0}; }
    static constexpr EnvironmentSampleScope powerAndThermal() { return {1}; }
    static constexpr EnvironmentSampleScope displays() { return {2}; }
    static constexpr EnvironmentSampleScope wifi() { return {4}; }
    static constexpr EnvironmentSampleScope apps() { return {8}; }
    static constexpr EnvironmentSampleScope cpu() { return {16}; }
    static constexpr EnvironmentSampleScope network() { return {32}; }
    static constexpr EnvironmentSampleScope audio() { return {64}; }
    static constexpr EnvironmentSampleScope volumes() { return {128}; }
    static constexpr EnvironmentSampleScope idle() { return {256}; }
    static constexpr EnvironmentSampleScope all() { return {511}; }

    [[nodiscard]] constexpr bool isEmpty() const { return rawValue == 0; }
    // True when every member of `other` is in this set.
    [[nodiscard]] constexpr bool contains(EnvironmentSampleScope other) const {
        return (rawValue & other.rawValue) == other.rawValue;
    }
    [[nodiscard]] constexpr EnvironmentSampleScope united(EnvironmentSampleScope other) const {
        return {rawValue | other.rawValue};
    }
    [[nodiscard]] constexpr EnvironmentSampleScope intersected(EnvironmentSampleScope other) const {
        return {rawValue & other.rawValue};
    }
    [[nodiscard]] constexpr EnvironmentSampleScope subtracting(EnvironmentSampleScope other) const {
        return {rawValue & ~other.rawValue};
    }
    constexpr void insert(EnvironmentSampleScope other) { rawValue |= other.rawValue; }
    constexpr void remove(EnvironmentSampleScope other) { rawValue &= ~other.rawValue; }

    friend constexpr EnvironmentSampleScope operator|(EnvironmentSampleScope a, EnvironmentSampleScope b) {
        return a.united(b);
    }
    friend constexpr EnvironmentSampleScope operator&(EnvironmentSampleScope a, EnvironmentSampleScope b) {
        return a.intersected(b);
    }

    constexpr bool operator==(const EnvironmentSampleScope&) const = default;
};

}  // namespace tavigo
