#include "game/screens/daily_reward_calendar.h"

#include <charconv>
#include <cstdint>

namespace game {
namespace {

constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;
constexpr std::uint64_t kTickMask = kUtcKind - 1;

}  // namespace

std::string DailyRewardCalendar::Encode(core::Ticks utc) {
    return std::to_string(static_cast<std::int64_t>((static_cast<std::uint64_t>(utc) & kTickMask) | kUtcKind));
}

std::optional<core::Ticks> DailyRewardCalendar::Decode(std::string_view stored) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    if (error != std::errc() || end != stored.data() + stored.size() || stored.empty()) return std::nullopt;
    return static_cast<core::Ticks>(static_cast<std::uint64_t>(value) & kTickMask);
}

bool DailyRewardCalendar::IsRewardAvailable(std::optional<core::Ticks> last, int rewardsCollected, core::Ticks now) {
    // No gift at an index the table does not have, whatever a damaged save says.
    if (rewardsCollected < 0 || rewardsCollected >= kGiftTableSize) return false;
    if (!last) return true;
    if (rewardsCollected >= kCalendarGifts) return false;
    // Whole days, cut toward zero: a clock set back waits until a day after the stored moment.
    return (now - *last) / kTicksPerDay >= 1;
}

double DailyRewardCalendar::SecondsLeft(std::optional<core::Ticks> last, int rewardsCollected, core::Ticks now) {
    if (IsRewardAvailable(last, rewardsCollected, now)) return 0;
    if (!last || rewardsCollected < 0 || rewardsCollected >= kCalendarGifts) return -1;
    return static_cast<double>(*last + kTicksPerDay - now) / static_cast<double>(core::kTicksPerSecond);
}

}  // namespace game
