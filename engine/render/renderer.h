#pragma once
#include <optional>
#include <string>

#include "core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_key.h"
#include "engine/scene/behaviour.h"

namespace engine {

// What every renderer's definition has.
struct RendererDef {
    DrawSpace space = DrawSpace::World;
    core::Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

struct SpriteRendererDef : RendererDef {
    std::string image;
    core::Vec2 size{1, 1};
    core::Vec2 offset;
    bool flipX = false;
};

struct ShapeRendererDef : RendererDef {
    DrawKind shape = DrawKind::RoundedRect;  // RoundedRect or Ellipse
    core::Vec2 size{1, 1};
    float cornerRadius = 0;
};

// Anything that adds to the frame's draw list while it is active and enabled.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    explicit Renderer(const RendererDef& def)
        : space(def.space), sortingLayer(def.sortingLayer), sortingOrder(def.sortingOrder), color(def.color) {}
    virtual void Draw(DrawList& out) const = 0;

    DrawSpace space = DrawSpace::World;  // Screen: the object's position is in logical pixels
    int sortingLayer = 0;
    int sortingOrder = 0;
    core::Color color;
    // When set, drawn only outside this rectangle (in the renderer's space): a creature sitting in
    // a bathtub hides behind its rim.
    std::optional<DrawRect> maskOutside;
};

// A picture from content, `size` world units at scale 1, centred on its object.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(ImageKey imageKey, core::Vec2 sizeUnits) : image(imageKey), size(sizeUnits) {}
    explicit SpriteRenderer(const SpriteRendererDef& def)
        : Renderer(def), image(def.image), size(def.size), offset(def.offset), flipX(def.flipX) {}
    void Draw(DrawList& out) const override;

    ImageKey image;
    core::Vec2 size{1, 1};
    core::Vec2 offset;  // of the picture's centre from the object, in local units
    bool flipX = false;
};

// A plain filled shape: backgrounds, fades, placeholders.
class ShapeRenderer : public Renderer {
public:
    ShapeRenderer() = default;
    explicit ShapeRenderer(const ShapeRendererDef& def)
        : Renderer(def), shape(def.shape), size(def.size), cornerRadius(def.cornerRadius) {}
    void Draw(DrawList& out) const override;

    DrawKind shape = DrawKind::RoundedRect;
    core::Vec2 size{1, 1};
    float cornerRadius = 0;
};

}  // namespace engine
