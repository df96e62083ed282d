/*
 * Keeps one node's place in the scene tree, its active state and its 2D-rotated transform. World
 * values are not cached: each query walks the parent links, so a change to an ancestor shows at
 * the next read. Siblings live in the parent's child list or, for an object without a parent, in
 * the scene's root list, and `SetParent` keeps link and list in step. Components are handed to the
 * scene when attached and told of activity changes through it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scene.h"

namespace engine {
namespace {
// Turns x and y about the depth axis and leaves z alone: (1, 0) by 90 degrees gives (0, 1).
core::Vec3 Rotate(core::Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of the transforms.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _control(std::make_shared<detail::ObjectControl>()) {
    _control->object = this;
}

// Handles share the control block and may outlive the object, so clearing the pointer is what
// empties them.
SceneObject::~SceneObject() { _control->object = nullptr; }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return !IsDestroyed();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Read before the flag changes, since `PropagateActive` needs the old state to compare with.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    PropagateActive(was);
}

void SceneObject::PropagateActive(bool wasActive) {
    // Under a hidden ancestor the object's own flag makes no difference, so nothing is announced.
    if (wasActive == ActiveInHierarchy()) return;
    auto walk = [&](auto& self, SceneObject* o) -> void {
        for (auto& c : o->_components) {
            // Asked again for each component, so a change made during the walk decides what the
            // remaining ones get.
            if (ActiveInHierarchy())
                _scene->Activate(*c);
            else
                _scene->Deactivate(*c);
        }
        for (auto* child : o->_children) self(self, child);
    };
    walk(walk, this);
}

bool SceneObject::IsSelfOrAncestorOf(const SceneObject& other) const {
    for (const SceneObject* o = &other; o; o = o->_parent)
        if (o == this) return true;
    return false;
}

bool SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return true;
    // Parenting to a descendant would close a loop, and every walk up the parents would then never
    // end.
    if (parent && IsSelfOrAncestorOf(*parent)) return false;
    bool was = ActiveInHierarchy();
    // World values must be taken while the old parent is still linked, as they are computed
    // through it.
    core::Vec3 worldPos = WorldPosition();
    core::Vec3 worldScale = WorldScale();
    float worldRot = WorldRotation();
    if (_parent) {
        auto& sib = _parent->_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        _scene->DetachRoot(this);
    }
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    else
        _scene->_roots.push_back(this);
    if (worldPositionStays) {
        core::Vec3 ps = parent ? parent->WorldScale() : core::Vec3{1, 1, 1};
        // Local values are the world ones with the new parent's taken out: world rotation 90 under
        // a parent at 30 becomes 60, world scale 1 under a parent at 2 becomes 0.5.
        _local.rotation = worldRot - (parent ? parent->WorldRotation() : 0.0f);
        _local.scale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
        _local.position = parent ? parent->WorldToLocal(worldPos) : worldPos;
    }
    PropagateActive(was);
    return true;
}

int SceneObject::SiblingIndex() const {
    const auto& sib = _parent ? _parent->_children : _scene->_roots;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& sib = _parent ? _parent->_children : _scene->_roots;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the largest index means last: in A, B, C, moving A to 3 clamps
    // to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Consumes one name per turn. An empty path yields this object; among children of equal name the
// first in sibling order that is not destroyed wins, and there is no backtracking if the rest of
// the path fails below it.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (auto* c : cur->_children)
            if (c->_name == head && !c->IsDestroyed()) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    if (!_parent) return _name;
    std::string path = _parent->Path();
    path += '/';
    path += _name;
    return path;
}

core::Vec3 SceneObject::LocalToWorld(core::Vec3 p) const {
    core::Vec3 scaled{p.x * _local.scale.x, p.y * _local.scale.y, p.z * _local.scale.z};
    core::Vec3 v = Rotate(scaled, _local.rotation) + _local.position;
    return _parent ? _parent->LocalToWorld(v) : v;
}

// Undoes `LocalToWorld` in reverse, outermost ancestor first: with position 10, scale 2 and no
// rotation or parent, world x 14 becomes 2.
core::Vec3 SceneObject::WorldToLocal(core::Vec3 world) const {
    core::Vec3 inParent = _parent ? _parent->WorldToLocal(world) : world;
    core::Vec3 v = Rotate(inParent - _local.position, -_local.rotation);
    return {SafeDiv(v.x, _local.scale.x), SafeDiv(v.y, _local.scale.y), SafeDiv(v.z, _local.scale.z)};
}

core::Vec3 SceneObject::WorldPosition() const {
    return _parent ? _parent->LocalToWorld(_local.position) : _local.position;
}

void SceneObject::SetWorldPosition(core::Vec3 p) { _local.position = _parent ? _parent->WorldToLocal(p) : p; }

core::Vec3 SceneObject::WorldScale() const {
    core::Vec3 s = _local.scale;
    for (const SceneObject* o = _parent; o; o = o->_parent)
        s = {s.x * o->_local.scale.x, s.y * o->_local.scale.y, s.z * o->_local.scale.z};
    return s;
}

// A plain sum, not wrapped: 350 under 20 gives 370.
float SceneObject::WorldRotation() const {
    float r = 0;
    for (const SceneObject* o = this; o; o = o->_parent) r += o->_local.rotation;
    return r;
}

void SceneObject::AttachComponent(std::unique_ptr<Behaviour> component) {
    Behaviour& b = *component;
    // The owner is set before registering, so the scene receives a component that already knows
    // its object.
    b._object = this;
    _components.push_back(std::move(component));
    _scene->Register(b);
}

}  // namespace engine
