/*
 * Ties a scene object to a Box2D body with one fixture and copies placement between the two. Awake
 * creates the body and enters the collider in the world's list; from then on PhysicsWorld calls
 * SyncToTransform before a step or point query and SyncFromBody after a step. The body type and
 * _driven decide which side leads: the object for static and undriven kinematic colliders, the
 * body for dynamic ones and those moved by MoveKinematic. Size and scale are baked into the
 * fixture, so changing them means building a new one.
 */
#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

b2World& NativeWorld(PhysicsWorld::Simulation& simulation);  // in physics_world.cpp

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

b2BodyType NativeType(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}
}  // namespace

// Both pointers belong to the b2World. Freeing this struct releases nothing in the simulation, so
// OnDestroy has to call DestroyBody first.
struct Collider2D::Body {
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
};

Collider2D& Collider2D::Box(SceneObject& object, core::Vec2 size, core::Vec2 offset) {
    Collider2DDef def;
    def.size = size;
    def.offset = offset;
    return object.AddComponent<Collider2D>(def);
}

Collider2D& Collider2D::Circle(SceneObject& object, float radius, core::Vec2 offset) {
    Collider2DDef def;
    def.shape = Shape::Circle;
    // The definition stores the diameter: a radius of 0.5 becomes a size of {1, 1}.
    def.size = {radius * 2, radius * 2};
    def.offset = offset;
    return object.AddComponent<Collider2D>(def);
}

Collider2D::Collider2D(const Collider2DDef& def) : _def(def) {}

// Defaulted here because deleting the unique_ptr needs the complete Body type.
Collider2D::~Collider2D() = default;

void Collider2D::Awake() { CreateBody(); }

void Collider2D::CreateBody() {
    if (_body) return;
    PhysicsWorld& pw = PhysicsWorld::Of(GetScene());
    b2BodyDef def;
    def.type = NativeType(_def.bodyType);
    core::Vec3 p = Object().WorldPosition();
    def.position = {p.x, p.y};
    def.angle = Object().WorldRotation() * kRadiansPerDegree;
    def.enabled = IsActiveAndEnabled();
    _body = std::make_unique<Body>();
    _body->body = NativeWorld(pw.GetSimulation()).CreateBody(&def);
    // Needs _body set, since RebuildFixture returns at once without it.
    RebuildFixture();
    pw._colliders.push_back(this);
}

void Collider2D::RebuildFixture() {
    if (!_body) return;
    b2Body* body = _body->body;
    // Destroying a fixture ends its touching contacts, and the listener records those ends for the
    // next delivery.
    if (_body->fixture) body->DestroyFixture(_body->fixture);
    core::Vec3 s = Object().WorldScale();
    // Extents use the absolute scale while the offset keeps its sign, so a mirrored object has its
    // shape on the other side. With x scale -2, size 1 and offset 0.5, the half-width is 1 and the
    // offset -1.
    _bakedScale = {std::fabs(s.x), std::fabs(s.y)};
    b2FixtureDef fd;
    fd.density = _def.density;
    fd.friction = _def.friction;
    fd.restitution = _def.restitution;
    fd.isSensor = _def.isSensor;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Vec2 off{_def.offset.x * s.x, _def.offset.y * s.y};
    b2PolygonShape box;
    b2CircleShape circle;
    if (_def.shape == Shape::Box) {
        // SetAsBox takes half extents. The floor of 0.001 keeps a zero size or scale from
        // producing a degenerate polygon.
        box.SetAsBox(std::max(0.001f, _def.size.x * _bakedScale.x / 2),
                     std::max(0.001f, _def.size.y * _bakedScale.y / 2), off, 0);
        fd.shape = &box;
    } else {
        // A circle cannot stretch into an ellipse, so the larger axis wins: size 1 at scale (2, 3)
        // gives radius 1.5.
        circle.m_radius = std::max(0.001f, _def.size.x / 2 * std::max(_bakedScale.x, _bakedScale.y));
        circle.m_p = off;
        fd.shape = &circle;
    }
    // CreateFixture clones the shape, so the local box and circle may go out of scope afterwards.
    _body->fixture = body->CreateFixture(&fd);
}

void Collider2D::SetSize(core::Vec2 size) {
    _def.size = size;
    RebuildFixture();
}

void Collider2D::SetOffset(core::Vec2 offset) {
    _def.offset = offset;
    RebuildFixture();
}

void Collider2D::SetBodyType(BodyType type) {
    _def.bodyType = type;
    // Hands the lead back to the object until the next MoveKinematic.
    _driven = false;
    if (_body) _body->body->SetType(NativeType(type));
}

void Collider2D::OnEnable() {
    if (_body) _body->body->SetEnabled(true);
}

void Collider2D::OnDisable() {
    if (_body) _body->body->SetEnabled(false);
}

void Collider2D::OnDestroy() {
    // An object destroyed before Awake has no body and was never listed.
    if (!_body) return;
    PhysicsWorld& pw = PhysicsWorld::Of(GetScene());
    // Leaves the list before the body is destroyed, so no later sync reaches this collider.
    pw._colliders.erase(std::remove(pw._colliders.begin(), pw._colliders.end(), this), pw._colliders.end());
    NativeWorld(pw.GetSimulation()).DestroyBody(_body->body);
    _body.reset();
}

void Collider2D::SyncToTransform() {
    if (!_body) return;
    b2Body* body = _body->body;
    // Destroyed or hidden colliders are never hit, even before OnDisable has run.
    bool on = !Object().IsDestroyed() && IsActiveAndEnabled();
    if (body->IsEnabled() != on) body->SetEnabled(on);
    // For these the body leads, and writing the object's placement would overwrite the
    // simulation's result. A scale change on them is not baked until SetSize or SetOffset rebuilds
    // the fixture.
    if (!on || _def.bodyType == BodyType::Dynamic || _driven) return;
    core::Vec3 s = Object().WorldScale();
    if (std::fabs(std::fabs(s.x) - _bakedScale.x) > 1e-5f || std::fabs(std::fabs(s.y) - _bakedScale.y) > 1e-5f)
        RebuildFixture();
    core::Vec3 p = Object().WorldPosition();
    b2Vec2 position{p.x, p.y};
    float angle = Object().WorldRotation() * kRadiansPerDegree;
    // Moving a body refreshes its broad-phase entry; most colliders stand still.
    if (body->GetPosition() != position || body->GetAngle() != angle) body->SetTransform(position, angle);
}

void Collider2D::SyncFromBody() {
    if (!_body || !(_def.bodyType == BodyType::Dynamic || _driven) || !_body->body->IsEnabled()) return;
    SceneObject& o = Object();
    b2Vec2 p = _body->body->GetPosition();
    // The simulation is flat, so the object keeps its own depth.
    o.SetWorldPosition({p.x, p.y, o.WorldPosition().z});
    float parentRotation = o.Parent() ? o.Parent()->WorldRotation() : 0.0f;
    // The body's angle is in world space and the object stores a local one: a body at 90 degrees
    // under a parent at 30 gives 60.
    o.Local().rotation = _body->body->GetAngle() / kRadiansPerDegree - parentRotation;
}

// A step of zero or less is refused because it divides the distance. The velocity lasts beyond one
// step, so the caller must set a new target or call StopMotion on arrival.
void Collider2D::MoveKinematic(core::Vec2 target, float stepSeconds) {
    if (!_body || _def.bodyType != BodyType::Kinematic || stepSeconds <= 0) return;
    _driven = true;
    b2Vec2 at = _body->body->GetPosition();
    // Going from x 1 to 1.5 in a 0.02 second step needs a speed of 25.
    _body->body->SetLinearVelocity({(target.x - at.x) / stepSeconds, (target.y - at.y) / stepSeconds});
    _body->body->SetAngularVelocity(0);
}

// _driven stays as it was, so a dragged body still leads its object after stopping.
void Collider2D::StopMotion() {
    if (!_body) return;
    _body->body->SetLinearVelocity({0, 0});
    _body->body->SetAngularVelocity(0);
}

std::vector<Collider2D*> Collider2D::TouchingColliders() const {
    std::vector<Collider2D*> out;
    if (!_body) return out;
    for (b2ContactEdge* edge = _body->body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        // This collider can be on either side of the contact.
        b2Fixture* other = contact->GetFixtureA() == _body->fixture ? contact->GetFixtureB() : contact->GetFixtureA();
        if (auto* c = reinterpret_cast<Collider2D*>(other->GetUserData().pointer)) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Collider2D* a, Collider2D* b) { return a->Object().Path() < b->Object().Path(); });
    return out;
}

// Computed from the object alone, so it also works before the body exists.
core::Vec2 Collider2D::WorldCenter() const {
    core::Vec3 c = Object().LocalToWorld({_def.offset.x, _def.offset.y, 0});
    return {c.x, c.y};
}

bool Collider2D::ContainsPoint(core::Vec2 point) const {
    if (!_body) return false;
    core::Vec3 p = Object().WorldPosition();
    // Uses the object's placement because the body's may lag until the next sync. The shape itself
    // is the one last baked, with its size and scale.
    b2Transform placed({p.x, p.y}, b2Rot(Object().WorldRotation() * kRadiansPerDegree));
    return _body->fixture->GetShape()->TestPoint(placed, {point.x, point.y});
}

}  // namespace engine
