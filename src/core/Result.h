#pragma once

#include <utility>
#include <variant>

namespace tavigo {

// Wraps the error side of a Result so that a Result<T, E> can be built from either side even when
// T and E are the same type.
template <class E>
struct Failure {
    E error;
};

template <class E>
Failure<E> fail(E error) {
    return Failure<E>{std::move(error)};
}

// A value or an error: how every layer reports a failure to its caller instead of throwing.
template <class T, class E>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<E> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    [[nodiscard]] bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
    [[nodiscard]] T& value() & { return std::get<0>(state_); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
    [[nodiscard]] const E& error() const { return std::get<1>(state_); }

    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    bool operator==(const Result&) const = default;

private:
    std::variant<T, E> state_;
};

}  // namespace tavigo
