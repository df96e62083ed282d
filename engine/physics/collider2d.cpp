#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

Collider2D& Collider2D::Box(SceneObject& object, core::Vec2 size, core::Vec2 offset) {
    return object.AddComponent<Collider2D>(Shape::Box, size, offset);
}

Collider2D& Collider2D::Circle(SceneObject& object, float radius, core::Vec2 offset) {
    return object.AddComponent<Collider2D>(Shape::Circle, core::Vec2{radius * 2, radius * 2}, offset);
}

Collider2D::~Collider2D() = default;

void Collider2D::Awake() { CreateBody(); }

void Collider2D::CreateBody() {
    if (_body) return;
    PhysicsWorld& pw = PhysicsWorld::Of(GetScene());
    b2BodyDef def;
    def.type = _bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
    core::Vec3 p = Object().WorldPosition();
    def.position = {p.x, p.y};
    def.enabled = IsActiveAndEnabled();
    _body = pw.World().CreateBody(&def);
    RebuildFixture();
    pw._colliders.push_back(this);
}

void Collider2D::RebuildFixture() {
    if (!_body) return;
    if (_fixture) _body->DestroyFixture(_fixture);
    core::Vec3 s = Object().WorldScale();
    _bakedScale = {std::fabs(s.x), std::fabs(s.y)};
    b2FixtureDef fd;
    fd.density = 1;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    core::Vec2 off{_offset.x * s.x, _offset.y * s.y};
    b2PolygonShape box;
    b2CircleShape circle;
    if (_shape == Shape::Box) {
        box.SetAsBox(std::max(0.001f, _size.x * _bakedScale.x / 2), std::max(0.001f, _size.y * _bakedScale.y / 2),
                     {off.x, off.y}, 0);
        fd.shape = &box;
    } else {
        circle.m_radius = std::max(0.001f, _size.x / 2 * std::max(_bakedScale.x, _bakedScale.y));
        circle.m_p = {off.x, off.y};
        fd.shape = &circle;
    }
    _fixture = _body->CreateFixture(&fd);
}

void Collider2D::SetSize(core::Vec2 size) {
    _size = size;
    RebuildFixture();
}

void Collider2D::SetBodyType(BodyType type) {
    _bodyType = type;
    if (_body) _body->SetType(type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
}

void Collider2D::OnEnable() {
    if (_body) _body->SetEnabled(true);
}

void Collider2D::OnDisable() {
    if (_body) _body->SetEnabled(false);
}

void Collider2D::OnDestroy() {
    if (!_body) return;
    PhysicsWorld& pw = PhysicsWorld::Of(GetScene());
    pw._colliders.erase(std::remove(pw._colliders.begin(), pw._colliders.end(), this), pw._colliders.end());
    pw.World().DestroyBody(_body);
    _body = nullptr;
    _fixture = nullptr;
}

void Collider2D::SyncToTransform() {
    if (!_body) return;
    // Destroyed or hidden colliders are never hit, even before OnDisable has run.
    bool on = !Object().IsDestroyed() && IsActiveAndEnabled();
    if (_body->IsEnabled() != on) _body->SetEnabled(on);
    if (!on || _bodyType == BodyType::Dynamic) return;
    core::Vec3 s = Object().WorldScale();
    if (std::fabs(std::fabs(s.x) - _bakedScale.x) > 1e-5f || std::fabs(std::fabs(s.y) - _bakedScale.y) > 1e-5f)
        RebuildFixture();
    core::Vec3 p = Object().WorldPosition();
    _body->SetTransform({p.x, p.y}, 0);
}

void Collider2D::SyncFromBody() {
    if (!_body || _bodyType != BodyType::Dynamic || !_body->IsEnabled()) return;
    b2Vec2 p = _body->GetPosition();
    core::Vec3 w = Object().WorldPosition();
    Object().SetWorldPosition({p.x, p.y, w.z});
}

core::Vec2 Collider2D::WorldCenter() const {
    core::Vec3 c = Object().LocalToWorld({_offset.x, _offset.y, 0});
    return {c.x, c.y};
}

bool Collider2D::ContainsPoint(core::Vec2 p) const {
    core::Vec3 s = Object().WorldScale();
    core::Vec2 c = WorldCenter();
    if (_shape == Shape::Box) {
        core::Box2 b{c, {_size.x * std::fabs(s.x), _size.y * std::fabs(s.y)}};
        return b.Contains(p);
    }
    float r = _size.x / 2 * std::max(std::fabs(s.x), std::fabs(s.y));
    return core::Distance(p, c) <= r;
}

}  // namespace engine
