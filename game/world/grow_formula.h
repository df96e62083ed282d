#pragma once
#include <string>
#include <vector>

#include "core/math.h"
#include "game/world/unique_id.h"
#include "game/world/world_types.h"

namespace game {

// One piece kind of the discovery board and what three or more of it merge into.
struct NewFormulaElementData {
    NewFormulaElementType elementType = NewFormulaElementType::Candy;
    NewFormulaElementType produces = NewFormulaElementType::Candy;
    std::int32_t countToSpawn = 0;
};

// A picture of the content with its size in world units.
struct SpriteArt {
    std::string image;
    core::Vec2 size{1, 1};
    core::Vec2 offset;
};

// The animal a formula grows: its name (the kind's display and analytics name) and its look in
// each of its three forms. Copied into the scene by House::AddAnimal. A form whose skeleton
// document (a content path) is not named is drawn from its picture alone.
struct AnimalTemplate {
    std::string Name;
    SpriteArt egg, baby, adult, shadow;
    std::string eggSkeleton, babySkeleton, adultSkeleton;
    core::Vec2 hitBox{1.6f, 2.0f};
};

// One animal kind (authored, read-only).
struct GrowFormula : UniqueIdAsset {
    using FormulaFeature = game::FormulaFeature;
    using FormulaRarity = game::FormulaRarity;

    std::vector<FormulaFeature> FormulaElements;
    FormulaRarity Rarity = FormulaRarity::Common;
    AnimalTemplate Template;  // the "AnimalTemplate" of the content
    // Carried by the content but not consulted: an egg always takes 4 taps.
    std::int32_t NumberOfTapsBeforeCracked = 3;
    std::int32_t TimeBeforeHatch = 0;      // seconds, from the egg's first entry into the house
    std::int32_t NeedsFullfillTime = 180;  // seconds on a matching item until the need is met
    std::int32_t NextNeedTime = 50;        // calm seconds after a need is met
    std::string SilhouetteEggSprite;
    std::string SilhouetteAdultSprite;
    bool UnlockedByDefault = false;
    std::vector<NewFormulaElementData> UnlockData;

    const std::string& Name() const { return Template.Name; }
};

struct FormulaElementIcon {
    FormulaFeature formulaFeature = FormulaFeature::Agile;
    std::string Icon;  // empty: no picture
    core::Color iconColor{0, 0, 0, 0};
    bool operator==(const FormulaElementIcon&) const = default;
};

}  // namespace game
