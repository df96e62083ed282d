#pragma once
#include <cstdint>

#include "core/ticks.h"
#include "game/world/world_types.h"

namespace game {

// The lifecycle of an animal as it is saved: the developed stage holds it and the saved game
// copies it whole, so a field added here is saved and restored everywhere.
struct DevelopedStageState {
    Stage CurrentStage = Stage::Egg;
    core::Ticks EggHatchTime = 0;  // zero: the egg timer has not been started
    std::int32_t CurrentEggClicks = 0;
    std::int32_t CurrentEggFeeds = 0;
    Need CurrentNeed = Need::Unknown;
    float NeedsTimer = 0;
    core::Ticks NeedsFullfillTimer = 0;
    float MovementPatternTimer = 0;
    MovementPattern CurrentMovementPattern = MovementPattern::Idle;

    // A damaged or edited document may hold numbers no enumeration has: they become the zero
    // values, so that no table is ever indexed past its end.
    void RepairEnumerations() {
        CurrentStage = EnumOrZero<Stage, kStageCount>(ToInt(CurrentStage));
        CurrentNeed = EnumOrZero<Need, kNeedCount>(ToInt(CurrentNeed));
        CurrentMovementPattern = EnumOrZero<MovementPattern, kMovementPatternCount>(ToInt(CurrentMovementPattern));
    }
    bool operator==(const DevelopedStageState&) const = default;
};

}  // namespace game
