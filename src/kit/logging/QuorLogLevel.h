#pragma once

#include <QString>
#include <array>
#include <utility>

#include "core/json/EnumTraits.h"

namespace tavigo {

// Severity of a log record; the cases are ordered, so `level >= QuorLogLevel::warn` reads naturally.
enum class QuorLogLevel {
    debug,
    info,
    warn,
    error,
};

template <>
struct EnumTraits<QuorLogLevel> {
    using E = QuorLogLevel;
    static constexpr std::array names{
        std::pair{E::debug, "debug"},
        std::pair{E::info, "info"},
        std::pair{E::warn, "warn"},
        std::pair{E::error, "error"},
    };
};

// The stored text in upper case: "DEBUG", "INFO", "WARN", "ERROR".
QString quorLogLevelLabel(QuorLogLevel level);

}  // namespace tavigo
