#pragma once
#include <cstdint>

#include "core/lifetime.h"
#include "engine/scene/object_ref.h"

namespace engine {

class Scene;
class SceneObject;
class Engine;

// A component with the lifecycle the game relies on:
//  - Awake: when the component is created (for a scene being loaded: after every object exists);
//  - OnEnable / OnDisable: when it becomes active and enabled in the hierarchy, or stops being so;
//  - Start: once, just before its first frame (at load: every Awake first, then every Start in
//    ExecutionOrder);
//  - Update / FixedUpdate: each frame / each fixed step while active and enabled, in ExecutionOrder;
//  - OnApplicationFocus: when the app gains or loses focus;
//  - OnDestroy: at the end of the frame in which its object was destroyed.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const;
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled.
    bool IsActiveAndEnabled() const;

    // Lower runs first, for Start, Update and FixedUpdate alike; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Ends when the object is destroyed: bind timers and callbacks to it.
    core::LifetimeToken Lifetime() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDestroy() {}

protected:
    Behaviour() = default;

private:
    friend class Scene;
    friend class SceneObject;
    SceneObject* _object = nullptr;
    std::uint64_t _sequence = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
};

}  // namespace engine
