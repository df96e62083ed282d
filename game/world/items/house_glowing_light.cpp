/*
 * Switches the lit picture with IsOn and leaves the unlit one as it is.
 */
#include "game/world/items/house_glowing_light.h"

#include "game/world/items/item_looks.h"

namespace game {

void HouseGlowingLight::Start() {
    SavableObject::Start();
    Show();
}

int HouseGlowingLight::GetSortingOrder() {
    // A lamp with no lit picture is sorted by its unlit one even while on.
    engine::Renderer* showing = state.IsOn && onSprite ? onSprite.Get() : offSprite.Get();
    return OrderOf(showing);
}

void HouseGlowingLight::OnClick() {
    state.IsOn = !state.IsOn;
    Show();
    PlayStateSound(state.IsOn ? onSoundType : offSoundType);
}

void HouseGlowingLight::Show() { ShowPart(onSprite.Get(), state.IsOn); }

}  // namespace game
