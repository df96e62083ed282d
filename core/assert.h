#pragma once

namespace core {

// What a failed NESTLING_ASSERT calls. The default prints "file:line: assertion failed: message
// (condition)" to standard error and aborts; tests put their own in to see that a check fires.
using AssertHandler = void (*)(const char* file, int line, const char* condition, const char* message);

// Returns the handler it replaces. nullptr restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(const char* file, int line, const char* condition, const char* message);

}  // namespace core

// A programmer error: a broken invariant or a misused interface. Checked in debug builds only;
// the condition must have no side effects.
#ifdef NDEBUG
#define NESTLING_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#else
#define NESTLING_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::core::AssertFailed(__FILE__, __LINE__, #condition, message))
#endif
