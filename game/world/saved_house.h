#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ticks.h"

namespace game {

// The saved game as plain records. Enumerations are kept as the raw numbers read, so that the
// house can map numbers it does not know to safe values when it applies them.
struct SavedAnimal {
    std::string animalId;
    std::int32_t stage = 0;
    core::Vec3 savedPos;
    std::string nestId;
    core::Ticks eggTime = 0;
    std::int32_t eggClicks = 0;
    std::int32_t eggFeeds = 0;
    float needsTime = 0;
    float movementPatternTimer = 0;
    std::int32_t movementPattern = 0;
    std::int32_t currentNeed = 0;
    std::int32_t nextNeed = 0;  // always written as 0, never read
    std::string animalInteractionObjectId;
    core::Ticks needsFullfillTimer = 0;
};

struct SavedSavableObject {
    std::string uniqueId;
    bool IsReady = false;
    bool IsOpened = false;
    std::int32_t State = 0;
    bool IsOn = false;
    core::Vec3 TargetPos;
    float DeltaTime = 0;
    bool Unlocked = false;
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
