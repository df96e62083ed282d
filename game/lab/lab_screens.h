#pragma once
#include "engine/scene/scene.h"
#include "game/world/game_content.h"

namespace game {

class House;

// The laboratory's screens over the house: the formula book, the discovery board, the
// laboratory and the growing screen, on a canvas of their own, with the house screen's button
// that opens the book.
void BuildLabScreens(engine::Scene& scene, const GameContent& content, House& house);

}  // namespace game
