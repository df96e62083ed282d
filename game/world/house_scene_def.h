#pragma once
#include "engine/scene/object_def.h"
#include "game/world/game_content.h"

namespace game {

// The house scene as definitions, made from the content; BuildHouseScene copies them into the
// scene and then wires up what only code can give (services, the save store, handles between
// objects). Object names are part of the game's interface: scripts and tests find objects by path.

// The canvas drawn over every other: its black "ScreenFade" covers room changes.
inline constexpr int kFadeCanvasOrder = 1000;

// "Main Camera".
engine::ObjectDef CameraObjectDef(const GameContent& content);
// "Canvas" with the screen layers the overlays and the house screen's panels are created under.
engine::ObjectDef CanvasObjectDef();
// "FadeCanvas" with "ScreenFade", in front of everything, hidden until a room change.
engine::ObjectDef FadeCanvasObjectDef();
// "Room <name>" at the room's centre: its background, decorations, items and numbered nests.
engine::ObjectDef RoomObjectDef(const RoomContent& room);
// A formula's animal: the animal, its "DevelopedStage" with a hit box, and its three looks
// ("Egg", "Baby", "Adult") as skeletons.
engine::ObjectDef AnimalObjectDef(const GrowFormula& formula);

}  // namespace game
