/*
 * Turns a renderer's fields and its object's world transform into one DrawItem and adds it to the
 * frame's list. Ordering is left to the list, which sorts by the layer and order copied here.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& out) const {
    const SceneObject& o = Object();
    core::Vec3 scale = o.WorldScale();
    DrawItem item;
    item.kind = DrawKind::Image;
    item.space = space;
    item.image = image;
    item.position = o.LocalToWorld({offset.x, offset.y, 0});
    item.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    item.rotation = o.WorldRotation();
    // The size above drops the scale's sign, so mirroring is carried here. Two mirrors cancel:
    // flipX true with scale.x -2 gives false and a picture twice as wide.
    item.flipX = flipX != (scale.x < 0);
    item.color = color;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.maskOutside = maskOutside;
    out.Add(std::move(item));
}

void ShapeRenderer::Draw(DrawList& out) const {
    const SceneObject& o = Object();
    core::Vec3 scale = o.WorldScale();
    DrawItem item;
    item.kind = shape;
    item.space = space;
    item.position = o.WorldPosition();
    item.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    // A radius is one number, so under uneven scale it follows the height: radius 4 at scale (3,
    // 2) becomes 8.
    item.cornerRadius = cornerRadius * std::fabs(scale.y);
    item.rotation = o.WorldRotation();
    item.color = color;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.maskOutside = maskOutside;
    out.Add(std::move(item));
}

}  // namespace engine
