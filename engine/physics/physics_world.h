#pragma once
#include <memory>
#include <vector>

#include "core/math.h"
#include "engine/scene/object_ref.h"

namespace engine {

class Collider2D;
class Scene;

// The scene's 2D physics behind a thin wrapper. Colliders follow their objects' transforms; point
// queries see exactly the colliders that are active in the hierarchy.
class PhysicsWorld {
public:
    PhysicsWorld();
    // The scene's world, made the first time something in the scene needs physics.
    static PhysicsWorld& Of(Scene& scene);
    // The scene's world if it has one.
    static PhysicsWorld* Find(const Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Every active collider whose shape contains the point (edges included), ordered by object
    // path; colliders on one object keep the order of the simulation's broad phase.
    std::vector<Collider2D*> OverlapPointAll(core::Vec2 point);
    void Step(float seconds);
    void SetGravity(core::Vec2 gravity);

    // Which colliders began or stopped touching during the last step. They are delivered in the
    // order the simulation found them inside the step (repeatable for the same scene and input,
    // not sorted by object); both sides of each contact hear it, the first-named side first.
    // Contacts need a dynamic body on at least one side.
    struct Contact {
        Ref<Collider2D> a, b;
        bool began = true;
    };

    // The simulation's own state, defined where the simulation is used.
    struct Simulation;

private:
    friend class Collider2D;
    Simulation& GetSimulation() { return *_simulation; }
    void SyncBodies();
    void DeliverContacts();

    std::unique_ptr<Simulation> _simulation;
    std::vector<Collider2D*> _colliders;
    std::vector<Contact> _contacts;
};

}  // namespace engine
