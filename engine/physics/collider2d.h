#pragma once
#include "core/event.h"
#include "core/math.h"
#include "engine/scene/behaviour.h"

class b2Body;
class b2Fixture;

namespace engine {

// A box or circle on a scene object. Static colliders follow the object's transform; dynamic
// ones are moved by the simulation and write their position back to the object after each step.
class Collider2D : public Behaviour {
public:
    enum class Shape { Box, Circle };
    enum class BodyType { Static, Dynamic };

    static Collider2D& Box(class SceneObject& object, core::Vec2 size, core::Vec2 offset = {});
    static Collider2D& Circle(class SceneObject& object, float radius, core::Vec2 offset = {});

    Collider2D(Shape shape, core::Vec2 size, core::Vec2 offset) : _shape(shape), _size(size), _offset(offset) {}
    ~Collider2D() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Shape GetShape() const { return _shape; }
    core::Vec2 Size() const { return _size; }  // a circle's size is its diameter on both axes
    core::Vec2 Offset() const { return _offset; }
    void SetSize(core::Vec2 size);
    // World-space centre of the shape.
    core::Vec2 WorldCenter() const;
    // Whether the world point lies inside the shape (edges included), from the current transform.
    bool ContainsPoint(core::Vec2 point) const;

    void SetBodyType(BodyType type);
    b2Body* Body() const { return _body; }

    // Raised after the physics step in which this collider began or stopped touching another,
    // never from inside the step, so handlers may move, create or destroy objects.
    core::Event<Collider2D&> ContactBegan;
    core::Event<Collider2D&> ContactEnded;

private:
    friend class PhysicsWorld;
    void CreateBody();
    void RebuildFixture();
    void SyncToTransform();
    void SyncFromBody();

    Shape _shape;
    core::Vec2 _size;
    core::Vec2 _offset;
    BodyType _bodyType = BodyType::Static;
    b2Body* _body = nullptr;
    b2Fixture* _fixture = nullptr;
    core::Vec2 _bakedScale{1, 1};
};

}  // namespace engine
