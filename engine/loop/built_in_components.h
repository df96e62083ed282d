#pragma once

namespace engine {

class ComponentFactory;

// The engine's own component types: "SpriteRenderer", "ShapeRenderer", "Camera", "Collider2D".
void RegisterBuiltInComponents(ComponentFactory& components);

}  // namespace engine
