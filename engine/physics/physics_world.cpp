#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 g) { _world->SetGravity({g.x, g.y}); }

void PhysicsWorld::SyncBodies() {
    for (auto* c : _colliders) c->SyncToTransform();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point) {
    SyncBodies();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<Collider2D*> hits;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (c && f->GetBody()->IsEnabled() && c->ContainsPoint({p.x, p.y})) hits.push_back(c);
            return true;
        }
    } q;
    q.p = {point.x, point.y};
    b2AABB box;
    box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    box.upperBound = {point.x + 0.001f, point.y + 0.001f};
    _world->QueryAABB(&q, box);
    // Box2D's broad phase reports in tree order; keep the answer stable across runs.
    std::stable_sort(q.hits.begin(), q.hits.end(), [](Collider2D* a, Collider2D* b) {
        return a->Object().Path() < b->Object().Path();
    });
    return q.hits;
}

void PhysicsWorld::Step(float seconds) {
    if (_colliders.empty()) return;
    SyncBodies();
    _world->Step(seconds, 8, 3);
    for (auto* c : _colliders) c->SyncFromBody();
}

}  // namespace engine
