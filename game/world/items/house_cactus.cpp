/*
 * Plays the dance and its sound on a tap, unless one was accepted too recently.
 */
#include "game/world/items/house_cactus.h"

#include "engine/loop/engine.h"
#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseCactus::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
}

int HouseCactus::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseCactus::OnClick() {
    const double now = GetEngine().GetClock().Time();
    // A refused tap leaves _lastTap alone: after a dance at 10.0, 10.6 is refused and 11.0 dances.
    if (_tapped && now - _lastTap < kTapInterval) return;
    _tapped = true;
    _lastTap = now;
    PlayIfKnown(skeleton.Get(), "animation", false);
    if (ISoundPlayer* s = Sounds()) s->PlaySound(SoundType::CactusDance);
}

}  // namespace game
