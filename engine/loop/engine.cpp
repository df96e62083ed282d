/*
 * Runs one frame as a fixed sequence over the clock, input, task queues, current scene, tweens and
 * timers. The scene can be swapped or absent while the other parts live on, so the stages that
 * need a scene test for it first. Physics time is paid out of an accumulator that carries the
 * unused remainder into the next frame.
 */
#include "engine/loop/engine.h"

#include "core/tasks/frame_scheduler.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/timers.h"
#include "core/tasks/worker_pool.h"
#include "engine/animation/skeleton_cache.h"
#include "engine/loop/built_in_components.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Engine::Engine(const EngineOptions& options)
    : _clock(options.utcStart),
      _random(options.seed),
      _cosmeticRandom(options.seed ^ 0x9e3779b97f4a7c15ull),
      _screen(options.screen),
      _queue(std::make_unique<core::MainThreadQueue>()),
      _frames(std::make_unique<core::FrameScheduler>()),
      _timers(std::make_unique<core::Timers>(_clock)),
      _workers(std::make_unique<core::WorkerPool>(options.workerThreads)),
      _tweens(std::make_unique<TweenRunner>()),
      _skeletons(std::make_unique<SkeletonCache>()),
      _fixedStep(options.fixedStep),
      _maxFixedSteps(options.maxFixedStepsPerFrame) {
    RegisterBuiltInComponents(_components);
}

Engine::~Engine() {
    // The scene goes first, while the workers, queue, timers and tweens its components may use
    // still exist.
    UnloadScene();
    _workers.reset();  // joins the threads before the queue they post to goes away
}

Scene& Engine::LoadScene(const std::function<void(Scene&)>& build) {
    UnloadScene();
    _scene = std::make_unique<Scene>(*this);
    // _scene is already set here, so CurrentScene() returns the new scene while it is being built.
    build(*_scene);
    _scene->FinishLoading();
    return *_scene;
}

void Engine::UnloadScene() { _scene.reset(); }

void Engine::Frame(double unscaledSeconds, core::Ticks utcNow) {
    _clock.BeginFrame(unscaledSeconds, utcNow);
    _input.BeginFrame();
    _pumps.Raise();
    _queue->Drain();
    _frames->ResumeAll();
    if (_scene) {
        // With a step of 0.02, a scaled frame of 0.05 runs two steps and carries 0.01 over. A
        // frame of 0.5 runs five at the default limit and drops the remaining 0.4.
        _fixedAccumulator += _clock.DeltaTime();
        for (int steps = 0; _fixedAccumulator >= _fixedStep; ++steps) {
            if (steps == _maxFixedSteps) {
                _fixedAccumulator = 0;
                break;
            }
            _fixedAccumulator -= _fixedStep;
            _scene->FixedUpdate();
            // Looked up after FixedUpdate, so a world first created there is stepped in the same
            // pass, and a scene without physics never gets one.
            if (PhysicsWorld* physics = PhysicsWorld::Find(*_scene)) physics->Step(static_cast<float>(_fixedStep));
        }
        _scene->RunPendingStarts();
        _scene->Update();
    }
    _tweens->Update(_clock.DeltaTime(), _clock.UnscaledDeltaTime());
    _timers->Run();
    // Comes last so that objects destroyed by tweens or timers also go this frame.
    if (_scene) _scene->FlushDestroyed();
}

void Engine::SetFocus(bool hasFocus) {
    if (_scene) _scene->BroadcastFocus(hasFocus);
}

// The returned list is reused, so the next call overwrites it.
const DrawList& Engine::BuildDrawList() {
    _drawList.Clear();
    if (_scene) _scene->BuildDrawList(_drawList);
    return _drawList;
}

}  // namespace engine
