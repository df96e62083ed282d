#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scene_services.h"

namespace engine {

class Engine;
class DrawList;
class Camera;
class Renderer;

// Owns every object of one game scene and runs their lifecycle. A scene is built in a loading
// phase (objects and components created, nothing called), then FinishLoading() runs every Awake,
// then every Start ordered by ExecutionOrder, before the first frame.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();  // destroys every object, calling OnDisable and OnDestroy
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return _engine; }
    // What the scene's components share, by type (see SceneServices).
    SceneServices& Services() { return _services; }
    const SceneServices& Services() const { return _services; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // The object and its subtree count as absent at once (handles empty, not updated, not hit,
    // not drawn); OnDestroy runs and memory is freed at the end of the frame.
    void Destroy(SceneObject& object);
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    SceneObject* Find(std::string_view path) const;

    bool IsLoading() const { return _loading; }
    void FinishLoading();

    // Frame phases, called by the engine loop. An exception thrown by a behaviour's Start, Update
    // or FixedUpdate is logged and the pass goes on with the next behaviour.
    void RunPendingStarts();
    void Update();
    void FixedUpdate();
    void BroadcastFocus(bool hasFocus);
    void FlushDestroyed();

    Camera* MainCamera() const { return _mainCamera; }
    void SetMainCamera(Camera* camera) { _mainCamera = camera; }

    // Appends what the scene shows to the draw list, in draw order.
    void BuildDrawList(DrawList& out) const;

    std::size_t ObjectCount() const { return _objects.size(); }

private:
    friend class SceneObject;
    friend class Behaviour;
    void Register(Behaviour& b);
    void Insert(Behaviour& b);
    void Awaken(Behaviour& b);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b);
    void DetachRoot(SceneObject* o);
    template <typename F>
    void ForEachRunnable(F&& f);
    void EndPass();

    Engine& _engine;
    SceneServices _services;  // declared first: it outlives every object
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    // By ExecutionOrder, then creation. Left alone while a pass walks it: behaviours created
    // meanwhile wait in _arrivals, destroyed ones stay until FlushDestroyed.
    std::vector<Behaviour*> _ordered;
    std::vector<Behaviour*> _arrivals;
    int _passDepth = 0;
    std::vector<const Renderer*> _renderers;  // awoken renderers, in the same order as _ordered
    std::vector<Behaviour*> _pendingStart;
    std::vector<SceneObject*> _pendingDestroy;
    std::uint64_t _nextSequence = 1;
    bool _loading = true;
    bool _tearingDown = false;
    Camera* _mainCamera = nullptr;
};

}  // namespace engine
