#pragma once
#include <optional>
#include <string>
#include <vector>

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
};

// Everything authored that the game reads at start, from the content folder.
struct GameContent {
    std::string directory;
    AllFormulasContainer catalogue;
    float cameraOrthographicSize = 10;
    std::vector<RoomContent> rooms;
};

// Reads catalogue.json and rooms.json from `directory`; on failure returns nothing and says why.
std::optional<GameContent> LoadGameContent(const std::string& directory, std::string& error);
// The same from JSON texts (tests build small catalogues this way).
std::optional<GameContent> ParseGameContent(const std::string& catalogueJson, const std::string& roomsJson,
                                            std::string& error);

}  // namespace game
