#pragma once
#include <string_view>

#include "engine/scene/object_ref.h"
#include "engine/scene/scene_object.h"

namespace engine {
class SkeletonAnimation;
class Renderer;
}  // namespace engine

namespace game {

// The component `T` of an item's part: on the child at `path`, or with an empty path on the item
// itself or else its first part that has one. Parts are found hidden or not.
template <class T>
engine::Ref<T> FindPart(const engine::SceneObject& item, std::string_view path = {}) {
    if (!path.empty()) {
        const engine::SceneObject* o = item.Find(path);
        return o ? o->GetRef<T>() : engine::Ref<T>();
    }
    auto all = item.GetComponentsInChildren<T>(true);
    return all.empty() ? engine::Ref<T>() : engine::MakeRef(all.front());
}

// The draw order of a look, 0 without one.
int OrderOf(const engine::Renderer* look);

// Shows or hides a look; its object keeps running.
void ShowPart(engine::Renderer* look, bool visible);

// Plays `name` on track 0 if the skeleton knows it; false otherwise.
bool PlayIfKnown(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop);

}  // namespace game
