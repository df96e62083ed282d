#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/ticks.h"

namespace game {

// The daily reward's bookkeeping: one gift per 24 hours after the previous collection, six in all.
// The moment of the last collection is stored as the binary form of a UTC date-time: its tick
// count with the UTC kind in the top two bits, written as a decimal integer.
struct DailyRewardCalendar {
    static constexpr int kCalendarGifts = 6;
    // The gift table has a seventh entry, reached only by a save with no moment and a count of 6.
    static constexpr int kGiftTableSize = 7;
    static constexpr core::Ticks kTicksPerDay = 86400 * core::kTicksPerSecond;

    static std::string Encode(core::Ticks utc);
    // The tick count in the low 62 bits, whatever the kind bits; nothing if it is no integer.
    static std::optional<core::Ticks> Decode(std::string_view stored);

    // `last` is empty before the first collection (and for an unreadable moment).
    static bool IsRewardAvailable(std::optional<core::Ticks> last, int rewardsCollected, core::Ticks now);
    // Seconds until the next gift may be collected: 0 when one is available, -1 when none will be.
    static double SecondsLeft(std::optional<core::Ticks> last, int rewardsCollected, core::Ticks now);
};

}  // namespace game
