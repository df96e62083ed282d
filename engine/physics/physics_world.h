#pragma once
#include <memory>
#include <vector>

#include "core/math.h"
#include "engine/scene/object_ref.h"

class b2World;

namespace engine {

class Collider2D;
class Scene;

// The scene's 2D physics: Box2D 2.4 behind a thin wrapper. Colliders follow their objects'
// transforms; point queries see exactly the colliders that are active in the hierarchy.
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

    // Every active collider containing the point, in no particular order.
    std::vector<Collider2D*> OverlapPointAll(core::Vec2 point);
    void Step(float seconds);
    void SetGravity(core::Vec2 gravity);
    b2World& World() { return *_world; }

    // Which colliders began or stopped touching during the last step, as Box2D reported them.
    struct Contact {
        Ref<Collider2D> a, b;
        bool began = true;
    };

private:
    friend class Collider2D;
    class ContactRecorder;
    void SyncBodies();
    void DeliverContacts();

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRecorder> _recorder;
    std::vector<Collider2D*> _colliders;
    std::vector<Contact> _contacts;
};

}  // namespace engine
