#pragma once

namespace engine {

class ComponentFactory;

// The engine's own component types: "SpriteRenderer", "ShapeRenderer", "Camera", "Collider2D",
// "SkeletonAnimation", "SkeletonGraphic" (a SkeletonAnimation in screen space), "Animator",
// "ParticleEffect".
void RegisterBuiltInComponents(ComponentFactory& components);

}  // namespace engine
