#pragma once
#include <string>
#include <vector>

#include "core/result.h"
#include "engine/scene/object_def.h"
#include "game/world/all_formulas_container.h"
#include "game/world/room_data.h"

namespace game {

struct NestContent {
    std::string UniqueId;
    core::Vec3 position;
    int emoticonsPanelDirection = -1;
};

struct PlacedArt {
    SpriteArt art;
    core::Vec3 position;
    int sortingOrder = -500;
};

// A room as authored: its RoomData (without the nests, which are scene objects), its nests and
// what it looks like.
struct RoomContent {
    std::string name;
    RoomData data;
    std::vector<NestContent> nests;
    SpriteArt nestBack, nestFront;
    SpriteArt background;
    std::vector<PlacedArt> decorations;
    // The furniture: object trees whose components are the engine's and the house's own types,
    // placed in world units like the decorations.
    std::vector<engine::ObjectDef> items;
    // The foods its food panel offers, in the panel's order.
    std::vector<FoodType> foods;
};

// Everything authored that the game reads at start, from the content folder.
struct GameContent {
    std::string directory;
    AllFormulasContainer catalogue;
    float cameraOrthographicSize = 10;
    std::vector<RoomContent> rooms;
    // The effect templates by name (coin bursts, sparkles, leaves...), from effects.json.
    std::vector<engine::ObjectDef> effects;
    // The screen-interface views by name (the overlays over animals, the food panel...), from views.json.
    std::vector<engine::ObjectDef> views;
};

// Reads catalogue.json, rooms.json, effects.json and views.json from `directory`. A file that cannot be read fails with
// NotFound; content that does not read as the game's fails with Corrupted, its detail listing
// every problem on a line of its own as "<file>: $.<location>: <problem>".
core::Result<GameContent> LoadGameContent(const std::string& directory);
// The same from JSON texts (tests build small catalogues this way).
// An empty `effectsJson` or `viewsJson` means none.
core::Result<GameContent> ParseGameContent(const std::string& catalogueJson, const std::string& roomsJson,
                                           const std::string& effectsJson = "", const std::string& viewsJson = "");

}  // namespace game
