#pragma once
#include <cstddef>
#include <string_view>

#include "core/result.h"
#include "platform/analytics/analytics_service.h"

namespace platform {

// The service's naming rules, for event names and parameter names alike: 1 to 40 characters,
// ASCII letters, digits and underscores, beginning with a letter.
inline constexpr std::size_t kMaxAnalyticsNameLength = 40;

bool IsValidAnalyticsName(std::string_view name);
// InvalidArgument naming the first name of `event` that breaks the rules.
core::Status CheckAnalyticsEvent(const AnalyticsEvent& event);

}  // namespace platform
