/*
 * Simulates and draws a pool of sprite particles. Play resets the emission counters and fires the
 * burst; Update moves and removes particles, then emits what the rate owes; Draw only reads the
 * pool, working out size and alpha from each particle's age.
 */
#include "engine/effects/particle_effect.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

ParticleEffect::ParticleEffect(const ParticleEffectDef& def)
    : Renderer(def), destroyWhenDone(def.destroyWhenDone), _def(def), _random(static_cast<std::uint64_t>(def.seed)) {
    _particles.reserve(static_cast<std::size_t>(std::max(def.maxParticles, 0)));
}

void ParticleEffect::Awake() {
    // Must come before Play, whose burst already draws from this generator.
    if (_def.seed == 0) _random.Seed(static_cast<std::uint64_t>(GetEngine().CosmeticRandom().Range(1, INT_MAX)));
    if (_def.playOnAwake) Play();
}

void ParticleEffect::Play() {
    _playing = true;
    _played = true;
    _emitting = 0;
    _owed = 0;
    Emit(_def.burst);
}

void ParticleEffect::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleEffect::Emit(int count) {
    const core::Vec3 origin = Object().WorldPosition();
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    // Particles beyond the cap are dropped, not owed for later. A negative cap counts as 0 instead
    // of turning into a huge unsigned number.
    for (int i = 0; i < count && _particles.size() < static_cast<std::size_t>(std::max(_def.maxParticles, 0)); ++i) {
        float angle = (_def.direction + _random.Range(-_def.spread, _def.spread)) * kRadians;
        float speed = _random.Range(_def.speed.x, _def.speed.y);
        float lifetime = _random.Range(_def.lifetime.x, _def.lifetime.y);
        // The minimum lifetime keeps Draw from dividing by zero.
        _particles.push_back(
            {origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, std::max(lifetime, 1e-3f)});
    }
}

void ParticleEffect::Update() {
    const float dt = GetEngine().GetClock().DeltaTime();
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity = p.velocity + _def.gravity * dt;
        p.position = p.position + core::Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
    }
    // Removing the dead before emitting frees their room under the cap.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing) {
        // Counts only the part of the frame inside the duration: with duration 1, 0.95 elapsed and
        // dt 0.1, it is 0.05.
        float span = _def.looping ? dt : std::max(0.0f, std::min(dt, _def.duration - _emitting));
        _emitting += dt;
        _owed += _def.rate * span;
        // A whole particle short by rounding is a whole particle.
        int count = static_cast<int>(_owed + 1e-4f);
        // At rate 10 and dt 0.016 each frame owes 0.16; the seventh reaches 1.12, emits one and
        // carries 0.12.
        _owed -= static_cast<float>(count);
        Emit(count);
        if (!_def.looping && _emitting >= _def.duration) _playing = false;
    }
    // Without `_played`, an effect still waiting for its first Play would destroy its object.
    if (destroyWhenDone && _played && !IsAlive()) GetScene().Destroy(Object());
}

void ParticleEffect::Draw(DrawList& out) const {
    if (!visible) return;
    // A mirrored object has a negative x scale; the size must stay positive.
    const float scale = std::fabs(Object().WorldScale().x);
    for (const Particle& p : _particles) {
        float t = core::Clamp01(p.age / p.lifetime);
        float size = (_def.size.x + (_def.size.y - _def.size.x) * t) * scale;
        DrawItem item;
        item.kind = DrawKind::Image;
        item.space = space;
        item.image = _def.image;
        item.position = p.position;
        item.size = {size, size};
        item.color = color;
        item.color.a *= _def.alpha.x + (_def.alpha.y - _def.alpha.x) * t;
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        out.Add(std::move(item));
    }
}

}  // namespace engine
