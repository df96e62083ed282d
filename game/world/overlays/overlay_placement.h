#pragma once
#include <string_view>

#include "core/math.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/scene_object.h"

namespace game {

// Puts a screen-interface view's pivot where a world position shows on its canvas, so the view
// follows an animal as the camera moves. Nothing happens without a camera, a canvas or a rect.
void PlaceOverWorld(engine::SceneObject& view, core::Vec3 world);

// A component of the view's part at `path` (a child's name or path), or nothing.
template <class T>
engine::Ref<T> FindViewPart(engine::SceneObject& view, std::string_view path) {
    engine::SceneObject* part = view.Find(path);
    T* component = part ? part->GetComponent<T>() : nullptr;
    return component ? engine::MakeRef(component) : engine::Ref<T>();
}

// Eases a view's scale towards `to` by the factor clamp(rate x frame time, 0, 1).
void EaseScale(engine::SceneObject& view, core::Vec3 to, float rate, float deltaTime);

}  // namespace game
