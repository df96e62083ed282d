/*
 * Owns a scene's Box2D world and keeps it matched to the scene's colliders, which add and remove
 * themselves in _colliders. A step pushes object placements into the bodies, advances the
 * simulation, copies moved bodies back and then raises contact events. Point queries run the same
 * first sync, so they see transforms changed since the last step. Contacts gather in _contacts
 * through the listener and wait there for DeliverContacts.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/physics/collider2d.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// RebuildFixture stores the collider in the fixture's user data.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Box2D reports contacts from inside the step, where the world is locked; they are kept and
// delivered once the step is over.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<PhysicsWorld::Contact>& out) : _out(out) {}
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool began) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Held as refs because a collider can be destroyed between recording and delivery.
        if (a && b) _out.push_back({MakeRef(a), MakeRef(b), began});
    }
    std::vector<PhysicsWorld::Contact>& _out;
};

}  // namespace

struct PhysicsWorld::Simulation {
    // Gravity is zero until SetGravity is called.
    explicit Simulation(std::vector<Contact>& contacts) : world(b2Vec2(0, 0)), recorder(contacts) {
        world.SetContactListener(&recorder);
    }
    // The recorder is declared after the world and so is destroyed before it; detaching it first
    // leaves the world no dangling listener.
    ~Simulation() { world.SetContactListener(nullptr); }
    b2World world;
    ContactRecorder recorder;
};

b2World& NativeWorld(PhysicsWorld::Simulation& simulation) { return simulation.world; }

// _contacts is declared after _simulation and is not constructed yet, so the recorder may only
// keep the reference here.
PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>(_contacts)) {}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    if (PhysicsWorld* world = scene.Services().Find<PhysicsWorld>()) return *world;
    return scene.Services().Emplace<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) { return scene.Services().Find<PhysicsWorld>(); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(core::Vec2 g) { _simulation->world.SetGravity({g.x, g.y}); }

void PhysicsWorld::SyncBodies() {
    for (auto* c : _colliders) c->SyncToTransform();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(core::Vec2 point) {
    SyncBodies();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<Collider2D*> hits;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (c && f->GetBody()->IsEnabled() && f->TestPoint(p)) hits.push_back(c);
            // True continues the query, so overlapping colliders are all collected.
            return true;
        }
    } q;
    q.p = {point.x, point.y};
    // This small box only picks candidates by bounding box; TestPoint above makes the exact
    // decision.
    b2AABB box;
    box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    box.upperBound = {point.x + 0.001f, point.y + 0.001f};
    _simulation->world.QueryAABB(&q, box);
    // The broad phase reports in tree order, which depends on history; the path does not.
    std::stable_sort(q.hits.begin(), q.hits.end(),
                     [](Collider2D* a, Collider2D* b) { return a->Object().Path() < b->Object().Path(); });
    return q.hits;
}

void PhysicsWorld::Step(float seconds) {
    if (_colliders.empty()) return;
    SyncBodies();
    // 8 velocity and 3 position iterations.
    _simulation->world.Step(seconds, 8, 3);
    for (auto* c : _colliders) c->SyncFromBody();
    // Runs after the loops over _colliders, so handlers can add or remove colliders without
    // breaking an iteration, and they see objects already moved.
    DeliverContacts();
}

void PhysicsWorld::DeliverContacts() {
    // Takes the list first, because a handler that resizes a touching collider records new
    // contacts. Those wait for the next delivery.
    auto contacts = std::exchange(_contacts, {});
    for (auto& c : contacts) {
        // Either side may have been destroyed by an earlier handler: it then counts as absent.
        if (!c.a || !c.b) continue;
        (c.began ? c.a->ContactBegan : c.a->ContactEnded).Raise(*c.b);
        if (!c.a || !c.b) continue;
        (c.began ? c.b->ContactBegan : c.b->ContactEnded).Raise(*c.a);
    }
}

}  // namespace engine
