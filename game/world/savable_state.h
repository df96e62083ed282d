#pragma once
#include <cstdint>

#include "core/math.h"

namespace game {

// What every house item saves, whatever kind it is; each kind gives the fields its own meaning.
// The item holds it and the saved game copies it whole, so a field added here is saved and
// restored everywhere.
struct SavableState {
    bool IsReady = false;
    bool IsOpened = false;
    std::int32_t State = 0;
    bool IsOn = false;
    core::Vec3 TargetPos;
    float DeltaTime = 0;
    bool Unlocked = false;

    bool operator==(const SavableState&) const = default;
};

}  // namespace game
