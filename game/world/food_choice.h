#pragma once
#include "core/math.h"
#include "core/ticks.h"
#include "game/world/world_types.h"

namespace game {

class DevelopedStage;
class House;

// How far from a dropped food an animal's hit box centre may be for the food to reach it.
inline constexpr float kFoodReach = 2.0f;

// The animal a food let go at `point` goes to, or null: among the animals within reach, the house's
// animals in order, each taken over the choice so far when it is drawn in front of it and either
// is hungry itself or the choice so far is not.
DevelopedStage* ChooseAnimalForFood(const House& house, core::Vec2 point);

// How ready a food is, 0 (just eaten) to 1 (ready): it regrows over the house's regeneration time.
float FoodReadiness(const House& house, FoodType food, core::Ticks now);
bool IsFoodReady(const House& house, FoodType food, core::Ticks now);

// Feeds `animal` with `food` if the food is ready; true when it ate, and the food then starts
// regrowing from `now`.
bool FeedWithFood(House& house, FoodType food, DevelopedStage& animal, core::Ticks now);

}  // namespace game
