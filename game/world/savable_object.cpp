/*
 * Gives house items their start-up steps: Awake resolves named parts, Start hides shop items not
 * yet bought, and Unlock shows one again. Sounds are reached through the scene's House and dropped
 * when there is none.
 */
#include "game/world/savable_object.h"

#include <utility>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/services/sound_player.h"
#include "game/world/execution_order.h"
#include "game/world/house.h"

namespace game {

int SavableObject::ExecutionOrder() const { return kItemsOrder; }

void SavableObject::Awake() {
    // Emptied before the call, so the resolver runs at most once and its captures are released
    // afterwards.
    if (resolveParts) std::exchange(resolveParts, nullptr)();
}

void SavableObject::Start() {
    // Checked once, so a restored state must be in place before Start or a bought item is hidden.
    if (SoldInTheShop && !state.Unlocked) Object().SetActive(false);
}

void SavableObject::Unlock() {
    state.Unlocked = true;
    Object().SetActive(true);
}

House* SavableObject::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

ISoundPlayer* SavableObject::Sounds() const {
    House* house = GetHouse();
    return house ? house->services.sounds : nullptr;
}

bool SavableObject::StateSoundsAllowed() const { return GetEngine().GetClock().Time() > kQuietStartSeconds; }

void SavableObject::PlayStateSound(SoundType sound) const {
    if (ISoundPlayer* s = Sounds(); s && StateSoundsAllowed()) s->PlaySound(sound);
}

}  // namespace game
