#pragma once
#include <exception>
#include <string>

namespace core {

// what() of a std::exception, a fixed text for anything else.
std::string ExceptionText(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

// What every catch-all at the top of main-thread work does: an error is logged at exception level
// with its what() text; a cancellation is a normal stop and is not logged.
void ReportException(const std::exception_ptr& error);

}  // namespace core
