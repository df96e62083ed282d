/*
 * Advances tweens and sequences by absolute local time and implements the `Tween` handle that
 * configures them. `GoTo` waits out the delay, calls `Begin` once, applies the eased progress and
 * completes at the end; a sequence passes its own time on to its children, less each one's start.
 * `done` is the shared stop flag: callbacks can set it midway, so the loops test it again after
 * every child.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "core/assert.h"
#include "core/math.h"

namespace engine::detail {

bool TweenCore::Targets(const SceneObject& object) const { return hasTarget && target.Get() == &object; }

bool TweenCore::Orphan() {
    if (!TargetLost()) return false;
    done = true;
    orphaned = true;
    return true;
}

void TweenCore::Complete() {
    // Set before the callback, so a `Kill` or `GoTo` made from inside it returns at once and
    // completion is not reported twice.
    done = true;
    // A copy: the callback may give this tween a new one, or drop the last handle to it.
    if (auto callback = onComplete) callback();
}

void TweenCore::GoTo(float time) {
    if (done) return;
    elapsed = time;
    // The target is checked before `Begin` and `Apply`, which may use it.
    if (time < delay || Orphan()) return;
    if (!started) {
        started = true;
        Begin();
    }
    float local = time - delay;
    // With delay 0.5 and duration 2, time 1.5 is progress 0.5. A zero duration skips the division
    // and goes straight to the end.
    Apply(Evaluate(ease, duration > 0 ? core::Clamp01(local / duration) : 1));
    if (local >= duration) Complete();
}

void TweenCore::Finish() {
    if (done || Orphan()) return;
    if (!started) {
        started = true;
        Begin();
    }
    Apply(1);
    Complete();
}

bool SequenceCore::TargetLost() const {
    if (orphaned) return true;
    // A finished child no longer needs its target, so only an orphaned child or an unfinished one
    // with a lost target ends the sequence.
    return std::any_of(_children.begin(), _children.end(),
                       [](const Child& c) { return c.core->orphaned || (!c.core->done && c.core->TargetLost()); });
}

bool SequenceCore::Targets(const SceneObject& object) const {
    return std::any_of(_children.begin(), _children.end(), [&](const Child& c) { return c.core->Targets(object); });
}

void SequenceCore::GoTo(float time) {
    if (done) return;
    elapsed = time;
    float local = time - delay;
    if (local < 0 || Orphan()) return;
    started = true;
    // By index and by copy: a child's callback may append to this sequence or kill it.
    for (std::size_t i = 0; i < _children.size() && !done; ++i) {
        Child child = _children[i];
        // Children run in insertion order, so one long step finishes an earlier child before a
        // later appended one takes its start values.
        if (local >= child.start) child.core->GoTo(local - child.start);
        if (Orphan()) return;
    }
    // Children already done ignore `Finish`; it ends any that rounding left just short, then
    // completes the sequence.
    if (!done && local >= _length) Finish();
}

void SequenceCore::Finish() {
    if (done || Orphan()) return;
    for (std::size_t i = 0; i < _children.size() && !done; ++i) {
        auto child = _children[i].core;
        child->Finish();
        if (Orphan()) return;
    }
    if (!done) Complete();
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> child) {
    NESTLING_ASSERT(!child->nested, "a tween belongs to one sequence");
    child->nested = true;
    // The span is read here once; changing the child's delay later does not move what follows.
    _length = std::max(_length, at + child->Span());
    _children.push_back({at, std::move(child)});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> child) {
    // Remembered for `Join`: append 1 s, join 2 s, and both start at 0, while the next append
    // starts at 2.
    _lastStart = _length;
    Insert(_lastStart, std::move(child));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> child) { Insert(_lastStart, std::move(child)); }

}  // namespace engine::detail

namespace engine {

detail::SequenceCore* Tween::AsSequence() const {
    auto* sequence = dynamic_cast<detail::SequenceCore*>(_core.get());
    NESTLING_ASSERT(sequence, "only a sequence takes other tweens");
    return sequence;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Append(const Tween& tween) {
    if (auto* sequence = AsSequence(); sequence && tween._core) sequence->Append(tween._core);
    return *this;
}

Tween& Tween::Join(const Tween& tween) {
    if (auto* sequence = AsSequence(); sequence && tween._core) sequence->Join(tween._core);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // A bare core changes nothing when applied, so it only takes up time.
    auto pause = std::make_shared<detail::TweenCore>();
    pause->duration = std::max(seconds, 0.0f);
    return Append(Tween(std::move(pause)));
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // Its duration stays 0, so it completes, and calls back, as soon as the sequence reaches its
    // start.
    auto call = std::make_shared<detail::TweenCore>();
    call->onComplete = std::move(callback);
    return Append(Tween(std::move(call)));
}

void Tween::Kill(bool complete) {
    if (!_core || _core->done) return;
    if (complete) _core->Finish();
    // Without `complete` this is all that happens: the value stays where it is and `onComplete` is
    // not called.
    _core->done = true;
}

}  // namespace engine
