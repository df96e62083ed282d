#pragma once
// What the developed stage's source files share: its tuning constants and the small helpers that
// drive its three looks. Not for other users.
#include <string_view>

#include "engine/animation/skeleton_animation.h"
#include "game/world/world_types.h"

namespace game::developed_stage_detail {

inline constexpr int kTapsToHatch = 4;
inline constexpr int kFeedsToBeReady = 2;
inline constexpr int kEarlyHatchCoins = 50;
inline constexpr float kWalkSpeed = 1.0f;
inline constexpr float kRunSpeed = 1.5f;
inline constexpr float kDragDropSpeed = 40;
inline constexpr float kLeaveDropSpeed = 10;
inline constexpr float kFallBand = 0.1f;
inline constexpr float kNewTargetDistance = 1;
inline constexpr double kFeedRewardDelay = 1.0;
inline constexpr double kFoodTutorialDelay = 1.5;
inline constexpr double kOfflineRewardSeconds = 3;
inline constexpr float kEffectHeight = 1.2f;
inline constexpr float kEnergyFlyHeight = 0.75f;

inline bool LooksLikeAnEgg(Stage s) { return s == Stage::Egg || s == Stage::Hatched || s == Stage::ReadyToEarlyHatch; }

inline void Play(engine::SkeletonAnimation* look, std::string_view name, bool loop) {
    if (look) look->Play(name, loop);
}

inline void Queue(engine::SkeletonAnimation* look, std::string_view name, bool loop, float delay = 0) {
    if (look) look->State().AddAnimation(0, name, loop, delay);
}

inline bool Plays(const engine::SkeletonAnimation* look, std::string_view name) {
    return look && look->State().IsPlaying(name);
}

// Started only when not already playing, so that a per-frame request does not restart it.
inline void Keep(engine::SkeletonAnimation* look, std::string_view name) {
    if (look && !Plays(look, name)) look->Play(name, true);
}

}  // namespace game::developed_stage_detail
