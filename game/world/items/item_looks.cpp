/*
 * Helpers that accept a null look or skeleton, so item code can read a draw order, toggle a part
 * or start an animation without checking first.
 */
#include "game/world/items/item_looks.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/renderer.h"

namespace game {

int OrderOf(const engine::Renderer* look) { return look ? look->sortingOrder : 0; }

void ShowPart(engine::Renderer* look, bool visible) {
    if (look) look->SetEnabled(visible);
}

bool PlayIfKnown(engine::SkeletonAnimation* skeleton, std::string_view name, bool loop) {
    if (!skeleton || !skeleton->State().HasAnimation(name)) return false;
    return skeleton->Play(name, loop);
}

}  // namespace game
