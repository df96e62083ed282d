/*
 * Checks event and parameter names against one shared rule and stops at the first bad one, the
 * event's own name first.
 */
#include "platform/analytics/analytics_names.h"

#include <string>

namespace platform {
namespace {
// Plain ranges keep the answer independent of the locale, unlike std::isalpha.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsValidAnalyticsName(std::string_view name) {
    // The empty test must come before front(), which needs at least one character. "level_2"
    // passes, while "2_level" fails here on its first character.
    if (name.empty() || name.size() > kMaxAnalyticsNameLength || !IsAsciiLetter(name.front())) return false;
    for (char c : name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
    return true;
}

core::Status CheckAnalyticsEvent(const AnalyticsEvent& event) {
    if (!IsValidAnalyticsName(event.name))
        return core::Fail(core::ErrorCode::InvalidArgument,
                          "event name \"" + event.name + "\" breaks the naming rules");
    for (const AnalyticsParameter& p : event.parameters)
        if (!IsValidAnalyticsName(p.name))
            return core::Fail(core::ErrorCode::InvalidArgument,
                              "parameter name \"" + p.name + "\" of event " + event.name + " breaks the naming rules");
    return core::Ok();
}

}  // namespace platform
