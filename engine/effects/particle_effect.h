#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/random.h"
#include "engine/render/renderer.h"

namespace engine {

// Ranges are [min, max], drawn uniformly per particle; "over life" pairs are [at birth, at death].
struct ParticleEffectDef : RendererDef {
    std::string image;
    float rate = 10;     // particles per second while emitting
    int burst = 0;       // particles at once on Play
    float duration = 1;  // seconds of emission, unless looping
    bool looping = true;
    core::Vec2 lifetime{1, 1};
    core::Vec2 speed{1, 2};
    float direction = 90;  // degrees, counter-clockwise from +x
    float spread = 30;     // degrees either side of direction
    core::Vec2 gravity{0, -2};
    core::Vec2 size{0.2f, 0.05f};
    core::Vec2 alpha{1, 0};
    int maxParticles = 200;
    bool playOnAwake = true;
    bool destroyWhenDone = false;
    int seed = 0;  // 0: drawn from the engine's random source
};

// Simple sprite particles, emitted at the object's world position and then left to fly on their
// own (the object moving does not drag them), on scaled time. Hidden (`visible` false) it keeps
// simulating and draws nothing. With destroyWhenDone its object is destroyed once it has been
// stopped, or finished emitting, and its last particle has died.
class ParticleEffect : public Renderer {
public:
    explicit ParticleEffect(const ParticleEffectDef& def);

    void Awake() override;
    void Update() override;
    void Draw(DrawList& out) const override;

    // Starts emitting again from the beginning (with the burst); particles alive stay.
    void Play();
    // Stops emitting; with `clear` the particles alive go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return _playing; }
    // Emitting or with particles alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    bool visible = true;
    bool destroyWhenDone = false;

private:
    struct Particle {
        core::Vec3 position;
        core::Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    void Emit(int count);

    ParticleEffectDef _def;
    core::Random _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _played = false;
    float _emitting = 0;  // seconds since Play
    float _owed = 0;      // fraction of a particle carried to the next frame
};

}  // namespace engine
