/*
 * Builds tweens for scale, position, alpha and plain numbers, and advances them all from one list.
 * Each factory method makes a core and passes it to Add, which keeps one shared reference and
 * returns another inside a Tween. The object tweens follow one pattern: Begin records the starting
 * value, and Apply writes the value for a progress t. Update moves the cores forward in time, then
 * drops those marked nested or done, so entries may stay in the list for a while after they
 * finish.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

class ObjectTween : public detail::TweenCore {
public:
    ObjectTween(SceneObject& object, float length) {
        // A handle is kept instead of a pointer, so the tween does not extend the object's life.
        target = object.Handle();
        hasTarget = true;
        duration = std::max(length, 0.0f);
    }

protected:
    // There is no null check here: Begin and Apply may only run while the object exists.
    SceneObject& Object() const { return *target.Get(); }
};

class ScaleTween final : public ObjectTween {
public:
    ScaleTween(SceneObject& object, core::Vec3 to, float length) : ObjectTween(object, length), _to(to) {}

private:
    void Begin() override { _from = Object().LocalScale(); }
    // Computed from the fixed start, not from the current scale, so the result depends on t alone
    // and no error builds up over frames.
    void Apply(float t) override { Object().SetLocalScale(core::Lerp(_from, _to, t)); }
    core::Vec3 _from, _to;
};

class PunchScaleTween final : public ObjectTween {
public:
    // A vibrato below 1 is raised to 1; with 0 the sine would stay at zero and nothing would move.
    PunchScaleTween(SceneObject& object, core::Vec3 punch, float length, int vibrato)
        : ObjectTween(object, length), _punch(punch), _vibrato(static_cast<float>(std::max(vibrato, 1))) {}

private:
    void Begin() override { _base = Object().LocalScale(); }
    void Apply(float t) override {
        // With vibrato 4, t = 0.125 gives sin(pi / 2) * 0.875 = 0.875 of the punch, and t = 0.375
        // gives -0.625.
        float swing = std::sin(std::numbers::pi_v<float> * _vibrato * t) * (1 - t);
        // From t = 1 on the offset is exactly 0. Past 1 the factor 1 - t would turn negative and
        // the swing would grow again.
        Object().SetLocalScale(_base + _punch * (t >= 1 ? 0 : swing));
    }
    core::Vec3 _punch, _base;
    float _vibrato;
};

class MoveTween final : public ObjectTween {
public:
    MoveTween(SceneObject& object, core::Vec3 to, float length, MoveSpace space)
        : ObjectTween(object, length), _to(to), _space(space) {}

private:
    // The start is read in the same space that Apply writes; mixing them would make an object
    // under a moved parent jump on the first step.
    void Begin() override { _from = _space == MoveSpace::World ? Object().WorldPosition() : Object().LocalPosition(); }
    void Apply(float t) override {
        core::Vec3 p = core::Lerp(_from, _to, t);
        if (_space == MoveSpace::World)
            Object().SetWorldPosition(p);
        else
            Object().SetLocalPosition(p);
    }
    core::Vec3 _from, _to;
    MoveSpace _space;
};

class FadeTween final : public ObjectTween {
public:
    FadeTween(Renderer& renderer, float alpha, float length)
        : ObjectTween(renderer.Object(), length), _renderer(&renderer), _to(alpha) {}

private:
    // The renderer lives exactly as long as its object, which TargetLost watches.
    void Begin() override { _from = _renderer->color.a; }
    // Only alpha is written, so colour changes made elsewhere during the fade are kept.
    void Apply(float t) override { _renderer->color.a = _from + (_to - _from) * t; }
    Renderer* _renderer;
    float _from = 1, _to;
};

class ValueTween final : public detail::TweenCore {
public:
    ValueTween(float from, float to, float length, std::function<void(float)> set, core::LifetimeToken owner)
        : _from(from), _to(to), _set(std::move(set)), _owner(std::move(owner)) {
        duration = std::max(length, 0.0f);
    }
    // There is no scene object to watch, so the owner's token decides how long the callback may be
    // used.
    bool TargetLost() const override { return orphaned || !_owner.Alive(); }

private:
    void Apply(float t) override { _set(_from + (_to - _from) * t); }
    float _from, _to;
    std::function<void(float)> _set;
    core::LifetimeToken _owner;
};

}  // namespace

Tween TweenRunner::Add(std::shared_ptr<detail::TweenCore> core) {
    // The list takes its copy first, because the next line moves the pointer away.
    _tweens.push_back(core);
    return Tween(std::move(core));
}

Tween TweenRunner::Scale(SceneObject& object, core::Vec3 to, float duration) {
    return Add(std::make_shared<ScaleTween>(object, to, duration));
}

Tween TweenRunner::PunchScale(SceneObject& object, core::Vec3 punch, float duration, int vibrato) {
    return Add(std::make_shared<PunchScaleTween>(object, punch, duration, vibrato));
}

Tween TweenRunner::Move(SceneObject& object, core::Vec3 to, float duration, MoveSpace space) {
    return Add(std::make_shared<MoveTween>(object, to, duration, space));
}

Tween TweenRunner::Fade(Renderer& renderer, float alpha, float duration) {
    return Add(std::make_shared<FadeTween>(renderer, alpha, duration));
}

Tween TweenRunner::Value(float from, float to, float duration, std::function<void(float)> set,
                         core::LifetimeToken owner) {
    return Add(std::make_shared<ValueTween>(from, to, duration, std::move(set), std::move(owner)));
}

Tween TweenRunner::Sequence() { return Add(std::make_shared<detail::SequenceCore>()); }

void TweenRunner::Update(float scaledSeconds, float unscaledSeconds) {
    // Tweens made by callbacks during this pass wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may add tweens, and the vector may then reallocate.
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        // A tween can also have become done earlier in this pass, through another tween's
        // callback.
        if (tween->nested || tween->done) continue;
        // GoTo takes a total time, not a step. With elapsed 0.5, a scaled step of 0 and an
        // unscaled one of 0.02, an unscaled tween goes to 0.52 and a scaled one stays at 0.5.
        tween->GoTo(tween->elapsed + (tween->unscaled ? unscaledSeconds : scaledSeconds));
    }
    // Erased only after the loop, so that the indices above stay valid.
    std::erase_if(_tweens, [](const auto& tween) { return tween->nested || tween->done; });
}

int TweenRunner::KillTweensOf(const SceneObject& object, bool complete) {
    int killed = 0;
    // By index: a completion callback may start new tweens.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // Nothing is erased here, so a call from a callback inside Update does not shift its
        // indices. The size is read again each round, so a matching tween started by a callback is
        // killed as well.
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        if (tween->nested || tween->done || !tween->Targets(object)) continue;
        Tween(tween).Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::KillAll() {
    // Tween handles held elsewhere share these cores, so the flag tells them the tween is over
    // even though the list lets go of it.
    for (auto& tween : _tweens) tween->done = true;
    _tweens.clear();
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->nested && !t->done; }));
}

}  // namespace engine
