#pragma once
#include <functional>
#include <memory>

#include "core/clock.h"
#include "core/event.h"
#include "core/random.h"
#include "engine/input/pointer_input.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/component_factory.h"

namespace core {
class MainThreadQueue;
class FrameScheduler;
class Timers;
class WorkerPool;
}  // namespace core

namespace engine {

class Scene;
class SkeletonCache;
class TweenRunner;

struct EngineOptions {
    std::uint64_t seed = 1;
    core::Ticks utcStart = 0;
    Screen screen;
    int workerThreads = 2;
    double fixedStep = 0.02;  // seconds of game time per physics step
    // A long frame (the app was suspended, a big time scale) runs at most this many fixed steps
    // and lets the rest of its time go, so a slow step never makes the next frame slower still.
    int maxFixedStepsPerFrame = 5;
};

// The process's game loop: owns time, randomness, input, the main-thread machinery and the
// current scene, and runs one frame in a fixed order of work.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    core::Clock& GetClock() { return _clock; }
    core::Random& GetRandom() { return _random; }
    // Draws for looks only (particles): kept apart so that adding an effect never changes what the
    // game's own draws give for the same seed.
    core::Random& CosmeticRandom() { return _cosmeticRandom; }
    PointerInput& Input() { return _input; }
    double FixedStep() const { return _fixedStep; }
    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }
    core::MainThreadQueue& Queue() { return *_queue; }
    core::FrameScheduler& Frames() { return *_frames; }
    core::Timers& GetTimers() { return *_timers; }
    core::WorkerPool& Workers() { return *_workers; }
    // Component types by name, for object definitions; the engine's own are registered already.
    ComponentFactory& Components() { return _components; }
    const ComponentFactory& Components() const { return _components; }
    // Value tweens, driven after the components each frame.
    TweenRunner& Tweens() { return *_tweens; }
    // Skeleton documents, loaded once for every scene.
    SkeletonCache& Skeletons() { return *_skeletons; }

    // Per-frame callbacks run after input (the outside SDKs deliver their callbacks here).
    core::Event<>& Pumps() { return _pumps; }

    // Destroys the current scene (if any), builds a new one with `build` and runs its start-up:
    // every Awake, then every Start, before the first frame.
    Scene& LoadScene(const std::function<void(Scene&)>& build);
    void UnloadScene();
    Scene* CurrentScene() const { return _scene.get(); }

    // One frame that lasted `unscaledSeconds`, with the wall clock at `utcNow`. The order is fixed:
    // clock, input, pumps, main-thread queue, frame-yield resumptions, fixed steps, starts,
    // per-frame components (in their execution order), tweens, timers, end-of-frame destruction. An
    // exception from a component is logged and the frame goes on.
    void Frame(double unscaledSeconds, core::Ticks utcNow);
    // The app gained or lost focus: every behaviour hears it at once.
    void SetFocus(bool hasFocus);

    // The picture of the current frame.
    const DrawList& BuildDrawList();

private:
    core::Clock _clock;
    core::Random _random;
    core::Random _cosmeticRandom;
    PointerInput _input;
    Screen _screen;
    std::unique_ptr<core::MainThreadQueue> _queue;
    std::unique_ptr<core::FrameScheduler> _frames;
    std::unique_ptr<core::Timers> _timers;
    std::unique_ptr<core::WorkerPool> _workers;
    core::Event<> _pumps;
    ComponentFactory _components;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<SkeletonCache> _skeletons;
    std::unique_ptr<Scene> _scene;
    DrawList _drawList;
    double _fixedStep;
    int _maxFixedSteps;
    double _fixedAccumulator = 0;
};

}  // namespace engine
