/*
 * Flips State between 0 and 1 on a tap, plays the matching door animation, and changes the
 * collider when the door has finished.
 */
#include "game/world/items/house_fridge.h"

#include "core/tasks/timers.h"
#include "engine/loop/engine.h"
#include "game/services/sound_player.h"
#include "game/world/items/item_looks.h"

namespace game {

void HouseFridge::Awake() {
    SavableObject::Awake();
    if (!skeleton) skeleton = FindPart<engine::SkeletonAnimation>(Object());
    if (!door) door = FindPart<engine::Collider2D>(Object());
}

void HouseFridge::Start() {
    SavableObject::Start();
    Animate(false);
}

int HouseFridge::GetSortingOrder() { return OrderOf(skeleton.Get()); }

void HouseFridge::OnClick() {
    // Start animates too, so taps are also refused in the first half second: started at 3.0, a tap
    // at 3.3 does nothing.
    if (_animated && GetEngine().GetClock().Time() - _animationStart < kDoorSeconds) return;
    state.State = state.State == 1 ? 0 : 1;
    Animate(true);
}

void HouseFridge::Animate(bool withSound) {
    const bool open = state.State == 1;
    PlayIfKnown(skeleton.Get(), open ? "Open" : "Close", false);
    if (withSound) PlayStateSound(open ? SoundType::OpenFridge : SoundType::CloseFridge);
    _animated = true;
    _animationStart = GetEngine().GetClock().Time();
    GetEngine().GetTimers().After(Lifetime(), kDoorSeconds, [this] {
        engine::Collider2D* c = door.Get();
        if (!c) return;
        // Read when the timer fires, not when it was set, so the box matches the door as it is by
        // then.
        const HitBox& box = state.State == 1 ? openHitBox : closedHitBox;
        c->SetSize(box.size);
        c->SetOffset(box.offset);
    });
}

}  // namespace game
