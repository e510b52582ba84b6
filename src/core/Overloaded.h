#pragma once

namespace tavigo {

// Builds one visitor for std::visit out of several lambdas, one per alternative.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Clang 14 cannot deduce aggregate template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace tavigo
