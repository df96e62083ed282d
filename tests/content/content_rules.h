#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/world/game_content.h"

// What the game requires of its authored content beyond reading it (the loader refuses what does
// not read: wrong types, missing members, numbers out of range), as checks that list every
// problem they find (an empty list means the content is fine), so one run shows an author
// everything to fix.
namespace content {

using Problems = std::vector<std::string>;

// The formulas in release order and one icon per formula feature.
Problems CheckCatalogue(const game::AllFormulasContainer& catalogue);

// One room per rarity with its nests, spawn points, floor and decorations.
Problems CheckRooms(const game::GameContent& content);

// Every picture key the document names ("image", "Icon", "...Sprite" members, at any depth)
// must have a picture; `exists` answers for one key.
Problems CheckImageKeys(const nlohmann::json& document, const std::function<bool(const std::string&)>& exists);

// Released ids are saved in players' progress, so each must still be defined; new ids may be added.
Problems CheckReleasedIds(const std::vector<std::string>& released, const game::GameContent& content);

// The build rasterizes each picture alone at its own size: it needs a width and a height and
// must not reach outside itself (no bitmaps, links, fonts or scripts).
Problems CheckPicture(const std::string& name, const std::string& svgText);

// One id per line; blank lines and lines starting with '#' are skipped.
std::vector<std::string> ParseIdList(const std::string& text);

}  // namespace content
