/*
 * Picks the animal a dropped food goes to and tracks when each food can be given again. A food's
 * state is one tick value in the house, the time it is ready at. Only a successful feeding moves
 * that time forward.
 */
#include "game/world/food_choice.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {

DevelopedStage* ChooseAnimalForFood(const House& house, core::Vec2 point) {
    DevelopedStage* best = nullptr;
    int bestOrder = 0;
    for (GrowingAnimal* animal : house.LiveAnimals()) {
        DevelopedStage* candidate = animal->DevelopedStage();
        if (!candidate) continue;
        const auto* box = candidate->Object().GetComponent<engine::Collider2D>();
        const core::Vec2 centre = box ? box->WorldCenter() : candidate->Object().WorldPosition().XY();
        if (core::Distance(centre, point) > kFoodReach) continue;
        const int order = candidate->GetSortingOrder();
        const bool hungry = candidate->state.CurrentNeed == Need::Hungry;
        // A hungry choice at order 5 keeps out an animal at 8 that is not hungry but yields to a
        // hungry one at 8; an equal order keeps the earlier animal.
        if (!best || (order > bestOrder && (hungry || best->state.CurrentNeed != Need::Hungry))) {
            best = candidate;
            bestOrder = order;
        }
    }
    return best;
}

float FoodReadiness(const House& house, FoodType food, core::Ticks now) {
    const core::Ticks readyAt = house.Foods[static_cast<std::size_t>(ToInt(food))];
    // Negative once the ready time has passed, which the clamp turns into 1; with a quarter of the
    // time left the result is 0.75.
    const double left = core::TicksToSeconds(readyAt - now);
    return std::clamp(static_cast<float>((House::FoodRegenerationTime - left) / House::FoodRegenerationTime), 0.0f,
                      1.0f);
}

bool IsFoodReady(const House& house, FoodType food, core::Ticks now) {
    return house.Foods[static_cast<std::size_t>(ToInt(food))] <= now;
}

bool FeedWithFood(House& house, FoodType food, DevelopedStage& animal, core::Ticks now) {
    // FeedAnimal runs only for a ready food, and a refusal by the animal leaves the food's time
    // untouched.
    if (!IsFoodReady(house, food, now) || !animal.FeedAnimal()) return false;
    house.Foods[static_cast<std::size_t>(ToInt(food))] =
        core::AddTicks(now, core::SecondsToTicks(House::FoodRegenerationTime));
    return true;
}

}  // namespace game
