#pragma once
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/assert.h"
#include "core/error.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/exception_text.h"

namespace core {

// How a task ended, as a value: it produced its result, it was cancelled (stopped on request,
// which callers treat as a normal stop), or it failed: an exception that ended it is an Internal
// error carrying its what() text.
template <class T = void>
class Outcome {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    enum class Kind { Value, Cancelled, Error };

    static Outcome Success() requires std::is_void_v<T> { return Outcome(Kind::Value, Stored{}, nullptr); }
    static Outcome Success(Stored value) requires(!std::is_void_v<T>) {
        return Outcome(Kind::Value, std::move(value), nullptr);
    }
    static Outcome Cancelled() { return Outcome(Kind::Cancelled, std::nullopt, nullptr); }
    // An OperationCancelled in `error` makes a cancelled outcome, anything else a failure.
    static Outcome FromException(std::exception_ptr error) {
        if (IsCancellation(error)) return Cancelled();
        Outcome failed(Kind::Error, std::nullopt, std::move(error));
        failed._failure = core::Error{ErrorCode::Internal, ExceptionText(failed._exception)};
        return failed;
    }

    Kind GetKind() const { return _kind; }
    bool HasValue() const { return _kind == Kind::Value; }
    bool IsCancelled() const { return _kind == Kind::Cancelled; }
    bool IsError() const { return _kind == Kind::Error; }

    Stored& Value() requires(!std::is_void_v<T>) {
        NESTLING_ASSERT(HasValue(), "only a successful outcome has a value");
        return *_value;
    }
    const Stored& Value() const requires(!std::is_void_v<T>) {
        NESTLING_ASSERT(HasValue(), "only a successful outcome has a value");
        return *_value;
    }
    // Only on a failed outcome.
    const core::Error& Error() const {
        NESTLING_ASSERT(IsError(), "only a failed outcome has an error");
        return _failure;
    }
    // The exception that ended the task; null unless IsError().
    const std::exception_ptr& Exception() const { return _exception; }

    // The value, or the ending thrown again: the error as it was, a cancellation as OperationCancelled.
    T ValueOrThrow() && {
        if (_kind == Kind::Cancelled) throw OperationCancelled{};
        if (_kind == Kind::Error) std::rethrow_exception(_exception);
        if constexpr (!std::is_void_v<T>) return std::move(*_value);
    }

private:
    Outcome(Kind kind, std::optional<Stored> value, std::exception_ptr error)
        : _kind(kind), _value(std::move(value)), _exception(std::move(error)) {}

    Kind _kind;
    std::optional<Stored> _value;
    std::exception_ptr _exception;
    core::Error _failure;
};

}  // namespace core
