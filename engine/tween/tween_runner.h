#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/lifetime.h"
#include "core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Renderer;
class SceneObject;

enum class MoveSpace : std::uint8_t { Local = 0, World = 1 };

// Makes and drives the value tweens; the engine owns one and updates it once per frame after the
// components, on scaled time unless a tween asks for unscaled. A new tween takes its start values
// on the first frame after its delay, so it may still be given to a sequence or set up until then.
class TweenRunner {
public:
    // Local scale to `to`.
    Tween Scale(SceneObject& object, core::Vec3 to, float duration);
    // Local scale swings around where it was by up to `punch`, `vibrato` half-swings dying away,
    // and comes back exactly.
    Tween PunchScale(SceneObject& object, core::Vec3 punch, float duration, int vibrato = 4);
    Tween Move(SceneObject& object, core::Vec3 to, float duration, MoveSpace space = MoveSpace::Local);
    // The renderer's colour alpha to `alpha`.
    Tween Fade(Renderer& renderer, float alpha, float duration);
    // Any value: `set` is called with it each frame until the end or until `owner` ends.
    Tween Value(float from, float to, float duration, std::function<void(float)> set, core::LifetimeToken owner);
    // An empty sequence to Append, Join and AppendInterval to.
    Tween Sequence();

    void Update(float scaledSeconds, float unscaledSeconds);

    // Every tween the runner drives that changes `object` (inside sequences too); with `complete`
    // each first jumps to its end. The number killed.
    int KillTweensOf(const SceneObject& object, bool complete = false);
    void KillAll();
    // Tweens still running or waiting, sequences counting once.
    std::size_t Count() const;

private:
    Tween Add(std::shared_ptr<detail::TweenCore> core);

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace engine
