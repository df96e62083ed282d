#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object_ref.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;

namespace detail {

// What a tween does over its time; the runner and sequences drive it by local time.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Moves to `time` seconds since the tween was first driven, delay included.
    virtual void GoTo(float time);
    // Jumps to the end: the end value is set and completion reported.
    virtual void Finish();
    // Its target object (or one of a sequence's) has been destroyed.
    virtual bool TargetLost() const { return orphaned || (hasTarget && !target); }
    virtual bool Targets(const SceneObject& object) const;
    float Span() const { return delay + Length(); }
    virtual float Length() const { return duration; }

    float delay = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    std::function<void()> onComplete;
    ObjectRef target;
    bool hasTarget = false;

    float elapsed = 0;
    bool started = false;
    bool done = false;      // finished, killed or orphaned: never driven again
    bool nested = false;    // driven by a sequence, not by the runner
    bool orphaned = false;  // ended because its target went

protected:
    // The start values are taken when the delay has passed, so chained tweens start where the
    // previous one left off.
    virtual void Begin() {}
    virtual void Apply(float /*eased*/) {}
    void Complete();
    // Ends it silently if its target is gone; true then.
    bool Orphan();
};

class SequenceCore final : public TweenCore {
public:
    void GoTo(float time) override;
    void Finish() override;
    bool TargetLost() const override;
    bool Targets(const SceneObject& object) const override;
    float Length() const override { return _length; }

    void Append(std::shared_ptr<TweenCore> child);
    void Join(std::shared_ptr<TweenCore> child);

private:
    void Insert(float at, std::shared_ptr<TweenCore> child);

    struct Child {
        float start;
        std::shared_ptr<TweenCore> core;
    };
    std::vector<Child> _children;
    float _lastStart = 0;
    float _length = 0;
};

}  // namespace detail

// A handle to a running tween or sequence; copies name the same tween. Settings are meant to be
// given at creation, before the first frame drives it:
//
//     tweens.Scale(dialog, {1.2f, 1.2f, 1}, 0.3f).SetEase(Ease::OutQuad).OnComplete(...);
//
// A tween whose target object is destroyed ends silently: no further change, no completion.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Runs on unscaled time (menus while the game is paused). Only a tween the runner drives
    // itself reads it; a sequence's children follow the sequence.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    // Sequences only. Append: after everything before it; Join: with the one appended last.
    // A tween given to a sequence is driven by it from then on.
    Tween& Append(const Tween& tween);
    Tween& Join(const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    // Stops it for good; with `complete` it first jumps to its end and reports completion.
    void Kill(bool complete = false);
    bool IsActive() const { return _core && !_core->done; }
    // Delay included.
    float Span() const { return _core ? _core->Span() : 0; }
    explicit operator bool() const { return _core != nullptr; }

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

private:
    detail::SequenceCore* AsSequence() const;

    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace engine
