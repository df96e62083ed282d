#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The outcome of an operation that can fail for reasons outside the program (a bad file, a full
// disk): a value, or the text explaining why there is none. Failing is a value, never an exception.
template <typename T>
class Result {
public:
    using ValueType = T;

    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool HasValue() const { return _value.has_value(); }
    explicit operator bool() const { return HasValue(); }

    // Asking a failed result for its value is a programmer error.
    const T& Value() const& {
        assert(HasValue());
        return *_value;
    }
    T& Value() & {
        assert(HasValue());
        return *_value;
    }
    T&& Value() && {
        assert(HasValue());
        return std::move(*_value);
    }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    // Empty when the result holds a value.
    const std::string& Error() const { return _error; }

private:
    explicit Result(T value) : _value(std::move(value)) {}
    Result(std::nullopt_t, std::string error) : _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

// An operation that yields nothing but can still fail.
template <>
class Result<void> {
public:
    using ValueType = void;

    static Result Ok() { return Result(true, {}); }
    static Result Fail(std::string error) { return Result(false, std::move(error)); }

    bool HasValue() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& Error() const { return _error; }

private:
    Result(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok;
    std::string _error;
};

using Status = Result<void>;

}  // namespace platform
