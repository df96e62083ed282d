#pragma once
#include <string>
#include <vector>

#include "game/world/all_formulas_container.h"

namespace game {

// What the lab needs of the catalogue to stay playable: the very first mix has a recipe of one or
// two features (more shows no arrow, so nothing could be poured), the first formula discovered
// can fill the fixed first board when it can be laid out, recipes fit a card's four slots, and every board can be
// merged up to three recipes. Returns the problems; each is also logged as an error and nothing changes.
std::vector<std::string> CheckLabContent(const AllFormulasContainer& catalogue);

}  // namespace game
