/*
 * Keeps one process-wide assertion handler and sends each failed check to it, starting with one
 * that prints and aborts.
 */
#include "core/assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace core {
namespace {

void PrintAndAbort(const char* file, int line, const char* condition, const char* message) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

// As a function-local static, the handler is ready even for checks that fail during static
// initialisation.
std::atomic<AssertHandler>& Handler() {
    static std::atomic<AssertHandler> handler{&PrintAndAbort};
    return handler;
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) { return Handler().exchange(handler ? handler : &PrintAndAbort); }

void AssertFailed(const char* file, int line, const char* condition, const char* message) {
    Handler().load()(file, line, condition, message);
}

}  // namespace core
