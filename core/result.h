#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/assert.h"
#include "core/error.h"

namespace core {

// The failing side of a Result, as std::unexpected is for std::expected: `return Fail(...)`.
class Unexpected {
public:
    explicit Unexpected(Error error) : _error(std::move(error)) {}
    const Error& error() const& { return _error; }
    Error&& error() && { return std::move(_error); }

private:
    Error _error;
};

inline Unexpected Fail(ErrorCode code, std::string detail = {}) { return Unexpected(Error{code, std::move(detail)}); }
inline Unexpected Fail(Error error) { return Unexpected(std::move(error)); }

template <class T>
class Result;
// Declared before the general template uses it, so that Result<void> always means the one below.
template <>
class Result<void>;

namespace detail {
template <class R>
struct IsResult : std::false_type {};
template <class U>
struct IsResult<Result<U>> : std::true_type {};
}  // namespace detail

// A value or the Error that explains why there is none: the outcome of an operation that can fail
// for reasons outside the program (a bad file, a full disk). Shaped like C++23's std::expected
// (value(), error(), and_then, transform) so that moving to it is mechanical. Failing is a value,
// never an exception; asking a failed result for its value is a programmer error.
template <class T>
class [[nodiscard]] Result {
    static_assert(!std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, Error>);

public:
    using value_type = T;
    using error_type = Error;

    Result() requires std::is_default_constructible_v<T> : _state(std::in_place_index<0>) {}
    // The value's own type is checked last: a T that takes anything (std::any) would otherwise ask
    // whether it can be made from this very Result while the Result is being made.
    template <class U = T>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Result> && !std::is_same_v<std::remove_cvref_t<U>, Unexpected> &&
             std::is_constructible_v<T, U&&>) Result(U&& value)
        : _state(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Unexpected failure) : _state(std::in_place_index<1>, std::move(failure).error()) {}

    bool has_value() const { return _state.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return Checked(), std::get<0>(_state); }
    const T& value() const& { return Checked(), std::get<0>(_state); }
    T&& value() && { return Checked(), std::get<0>(std::move(_state)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only on a failed result.
    const Error& error() const {
        NESTLING_ASSERT(!has_value(), "a successful result has no error");
        return std::get<1>(_state);
    }

    template <class U>
    T value_or(U&& fallback) const& {
        return has_value() ? std::get<0>(_state) : static_cast<T>(std::forward<U>(fallback));
    }

    // f(T) -> Result<U>: runs on success, passes a failure through.
    template <class F>
    auto and_then(F&& f) && {
        using R = std::remove_cvref_t<std::invoke_result_t<F, T&&>>;
        static_assert(detail::IsResult<R>::value, "and_then needs a function returning a Result");
        if (!has_value()) return R(Unexpected(std::get<1>(std::move(_state))));
        return std::forward<F>(f)(std::get<0>(std::move(_state)));
    }
    template <class F>
    auto and_then(F&& f) const& {
        using R = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
        static_assert(detail::IsResult<R>::value, "and_then needs a function returning a Result");
        if (!has_value()) return R(Unexpected(std::get<1>(_state)));
        return std::forward<F>(f)(std::get<0>(_state));
    }
    // f(T) -> U: maps the value, passes a failure through.
    template <class F>
    auto transform(F&& f) && {
        using U = std::remove_cvref_t<std::invoke_result_t<F, T&&>>;
        if (!has_value()) return Result<U>(Unexpected(std::get<1>(std::move(_state))));
        if constexpr (std::is_void_v<U>) {
            std::forward<F>(f)(std::get<0>(std::move(_state)));
            return Result<U>();
        } else {
            return Result<U>(std::forward<F>(f)(std::get<0>(std::move(_state))));
        }
    }

private:
    void Checked() const { NESTLING_ASSERT(has_value(), "asked a failed result for its value"); }
    std::variant<T, Error> _state;
};

// An operation that yields nothing but can still fail. Default-constructed, it is a success.
template <>
class [[nodiscard]] Result<void> {
public:
    using value_type = void;
    using error_type = Error;

    Result() = default;
    Result(Unexpected failure) : _error(std::move(failure).error()) {}

    bool has_value() const { return !_error.has_value(); }
    explicit operator bool() const { return has_value(); }
    void value() const { NESTLING_ASSERT(has_value(), "asked a failed result for its value"); }
    const Error& error() const {
        NESTLING_ASSERT(_error, "a successful result has no error");
        return *_error;
    }

    template <class F>
    auto and_then(F&& f) const {
        using R = std::remove_cvref_t<std::invoke_result_t<F>>;
        static_assert(detail::IsResult<R>::value, "and_then needs a function returning a Result");
        if (!has_value()) return R(Unexpected(*_error));
        return std::forward<F>(f)();
    }

private:
    std::optional<Error> _error;
};

using Status = Result<void>;

inline Status Ok() { return {}; }

}  // namespace core
