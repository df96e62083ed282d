/*
 * Restarts a card's scale from zero, killing its running tweens first so that two pops don't fight
 * over the scale.
 */
#include "game/screens/pop_in.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace game {

void PopIn(engine::TweenRunner& tweens, engine::SceneObject& card) {
    tweens.KillTweensOf(card);
    card.SetLocalScale({0, 0, 1});
    tweens.Sequence().Append(tweens.Scale(card, {1.2f, 1.2f, 1}, 0.3f)).Append(tweens.Scale(card, {1, 1, 1}, 0.25f));
}

}  // namespace game
