#pragma once
#include <string>

#include "core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_key.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Anything that adds to the frame's draw list while it is active and enabled.
class Renderer : public Behaviour {
public:
    virtual void Draw(DrawList& out) const = 0;

    int sortingLayer = 0;
    int sortingOrder = 0;
    core::Color color;
};

// A picture from content, `size` world units at scale 1, centred on its object.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(ImageKey imageKey, core::Vec2 sizeUnits) : image(imageKey), size(sizeUnits) {}
    void Draw(DrawList& out) const override;

    ImageKey image;
    core::Vec2 size{1, 1};
    core::Vec2 offset;  // of the picture's centre from the object, in local units
    bool flipX = false;
};

// A plain filled shape: backgrounds, fades, placeholders.
class ShapeRenderer : public Renderer {
public:
    void Draw(DrawList& out) const override;

    DrawKind shape = DrawKind::RoundedRect;
    core::Vec2 size{1, 1};
    float cornerRadius = 0;
};

}  // namespace engine
