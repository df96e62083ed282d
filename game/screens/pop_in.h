#pragma once

namespace engine {
class TweenRunner;
class SceneObject;
}  // namespace engine

namespace game {

// The pop-in every window of the game shares: from nothing to 1.2 in 0.3 s, then back to 1.
void PopIn(engine::TweenRunner& tweens, engine::SceneObject& card);

}  // namespace game
