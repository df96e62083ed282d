#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ticks.h"
#include "game/world/developed_stage_state.h"
#include "game/world/savable_state.h"

namespace game {

// The saved game as plain records. Enumerations keep the numbers read, even ones they do not
// name, so that the house can map them to safe values when it applies them.
//
// An animal's lifecycle is its developed stage's state, copied whole; in the document its fields
// are "stage", "eggTime", "eggClicks", "eggFeeds", "needsTime", "movementPatternTimer",
// "movementPattern", "currentNeed" and "needsFullfillTimer".
struct SavedAnimal {
    std::string animalId;
    core::Vec3 savedPos;
    std::string nestId;
    DevelopedStageState state;
    std::int32_t nextNeed = 0;  // always written as 0, never read
    std::string animalInteractionObjectId;
};

// An item's state, copied whole, under its id.
struct SavedSavableObject {
    std::string uniqueId;
    SavableState state;
};

struct SavedHouse {
    std::vector<SavedAnimal> savedAnimals;
    std::int32_t coins = 0;
    std::int32_t energy = 0;
    std::string lastRewardTime;
    std::int32_t rewardsCollected = 0;
    std::vector<core::Ticks> foods;
    std::int32_t currentRoom = 0;
    std::vector<SavedSavableObject> savableObjects;
    std::vector<std::string> unlockedFormulas;
    bool shopTutorialFinished = false;
    bool petBookTutorialFinished = false;
    bool askedForReview = false;
    bool shownPetRecipeTutorial = false;
};

}  // namespace game
