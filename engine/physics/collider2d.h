#pragma once
#include <memory>
#include <vector>

#include "core/event.h"
#include "core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class SceneObject;

enum class ColliderShape { Box, Circle };

// Static bodies never move on their own; kinematic ones are moved by their object and push dynamic
// ones; dynamic ones are moved by the simulation.
enum class BodyType { Static, Kinematic, Dynamic };

// Everything that describes a collider, filled by code or read from content.
struct Collider2DDef {
    ColliderShape shape = ColliderShape::Box;
    core::Vec2 size{1, 1};  // full extents at scale 1; a circle's diameter on both axes
    core::Vec2 offset;      // of the shape's centre from the object, in local units
    BodyType bodyType = BodyType::Static;
    float density = 1;
    float friction = 0.2f;
    float restitution = 0;
    bool isSensor = false;  // reports contacts but never pushes or is pushed
};

// A box or circle on a scene object. Static and kinematic colliders follow the object's world
// position and rotation; dynamic ones are moved by the simulation and write their position and
// rotation back to the object after each step.
class Collider2D : public Behaviour {
public:
    using Shape = ColliderShape;
    using BodyType = engine::BodyType;

    static Collider2D& Box(SceneObject& object, core::Vec2 size, core::Vec2 offset = {});
    static Collider2D& Circle(SceneObject& object, float radius, core::Vec2 offset = {});

    explicit Collider2D(const Collider2DDef& def = {});
    ~Collider2D() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const Collider2DDef& Def() const { return _def; }
    Shape GetShape() const { return _def.shape; }
    core::Vec2 Size() const { return _def.size; }
    core::Vec2 Offset() const { return _def.offset; }
    void SetSize(core::Vec2 size);
    void SetOffset(core::Vec2 offset);
    void SetBodyType(BodyType type);
    // World-space centre of the shape.
    core::Vec2 WorldCenter() const;
    // Whether the world point lies inside the shape (edges included), from the object's current
    // placement, rotation included.
    bool ContainsPoint(core::Vec2 point) const;

    // Drags a kinematic body: it sweeps to `target` during the next step, pushing dynamic bodies
    // and touching them as it goes, instead of jumping there. Its object follows the body.
    void MoveKinematic(core::Vec2 target, float stepSeconds);
    // Stops a body: no speed, no spin.
    void StopMotion();
    // The colliders touching this one after the last step, by object path.
    std::vector<Collider2D*> TouchingColliders() const;

    // Raised after the physics step in which this collider began or stopped touching another,
    // never from inside the step, so handlers may move, create or destroy objects.
    core::Event<Collider2D&> ContactBegan;
    core::Event<Collider2D&> ContactEnded;

private:
    friend class PhysicsWorld;
    struct Body;  // the simulation's side, kept out of this header
    void CreateBody();
    void RebuildFixture();
    void SyncToTransform();
    void SyncFromBody();

    Collider2DDef _def;
    std::unique_ptr<Body> _body;
    core::Vec2 _bakedScale{1, 1};
    bool _driven = false;  // a kinematic body moved by MoveKinematic: the body leads its object
};

}  // namespace engine
