/*
 * Looks into a std::exception_ptr by rethrowing it and catching by type; ReportException uses one
 * such rethrow to filter out cancellations and a second to get the text it logs.
 */
#include "core/tasks/exception_text.h"

#include "core/log.h"
#include "core/tasks/cancellation.h"

namespace core {

std::string ExceptionText(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportException(const std::exception_ptr& error) {
    // Null stops here, so the "no exception" text is never logged from this function.
    if (!error || IsCancellation(error)) return;
    Log::Exception(ExceptionText(error));
}

}  // namespace core
