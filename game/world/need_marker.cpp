/*
 * Draws one image per frame over an animal, chosen by its current need. The constructor fills a
 * picture table indexed by need, and Draw reads the animal's state afresh, adding nothing when the
 * animal is gone, inactive or without a need in range.
 */
#include "game/world/need_marker.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/world/developed_stage.h"

namespace game {
namespace {
const char* NeedPicture(Need need) {
    switch (need) {
        case Need::Hungry:
            return "need_hungry";
        case Need::Bored:
            return "need_bored";
        case Need::Sleepy:
            return "need_sleepy";
        case Need::Bathtub:
            return "need_bathtub";
        case Need::Toilet:
            return "need_toilet";
        case Need::Unknown:
            break;
    }
    return nullptr;
}

// The bubble's tail points at the top of the animal's picture, which stands about one unit above
// its centre.
constexpr core::Vec2 kSize{1.2f, 1.4f};
constexpr float kAbove = 1.75f;
}  // namespace

NeedMarker::NeedMarker(engine::Ref<DevelopedStage> animal) : _animal(std::move(animal)) {
    sortingLayer = kLayer;
    // A need without a picture returns null and keeps its default key.
    for (int n = 0; n < kNeedCount; ++n)
        if (const char* picture = NeedPicture(static_cast<Need>(n))) _pictures[static_cast<std::size_t>(n)] = picture;
}

void NeedMarker::Draw(engine::DrawList& out) const {
    DevelopedStage* animal = _animal.Get();
    if (!animal || !animal->Object().ActiveInHierarchy()) return;
    const int need = static_cast<int>(animal->state.CurrentNeed);
    // Keeps the index below inside the table; 0 draws nothing.
    if (need <= 0 || need >= kNeedCount) return;
    const core::Vec3 at = animal->Object().WorldPosition();
    const double t = GetEngine().GetClock().Time();
    engine::DrawItem item;
    item.kind = engine::DrawKind::Image;
    item.image = _pictures[static_cast<std::size_t>(need)];
    // The sine moves the bubble between 1.69 and 1.81 above the animal, one cycle taking about 2.1
    // s.
    item.position = {at.x, at.y + kAbove + 0.06f * static_cast<float>(std::sin(t * 3.0)), at.z - 1};
    item.size = kSize;
    item.sortingLayer = sortingLayer;
    // Bubbles share a layer, so taking the animal's order makes them overlap as their animals do.
    item.sortingOrder = animal->GetSortingOrder();
    out.Add(std::move(item));
}

}  // namespace game
