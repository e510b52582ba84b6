#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace tavigo {

// Every enumeration that reaches JSON, a URL or the screen specialises EnumTraits with one table of
// its cases and their stored texts, in declaration order:
//   template <> struct EnumTraits<Color> {
//       static constexpr std::array names{std::pair{Color::red, "red"}, ...};
//   };
template <class E>
struct EnumTraits;

template <class E>
constexpr auto allCases() {
    constexpr auto& names = EnumTraits<E>::names;
    std::array<E, names.size()> cases{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cases[i] = names[i].first;
    }
    return cases;
}

template <class E>
QString enumToString(E value) {
    for (const auto& [candidate, name] : EnumTraits<E>::names) {
        if (candidate == value) {
            return QLatin1StringView(name);
        }
    }
    return {};
}

template <class E>
std::optional<E> enumFromString(QStringView text) {
    for (const auto& [candidate, name] : EnumTraits<E>::names) {
        if (text == QLatin1StringView(name)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace tavigo
