/*
 * Gives panels their button connections, the house, sounds and the pop-in. Connect stores each
 * handler's token and OnDestroy removes them all, so a derived class that overrides OnDestroy must
 * call this one.
 */
#include "game/screens/screen_panel.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "game/screens/pop_in.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {

void ScreenPanel::OnDestroy() {
    for (auto& [button, token] : _connections)
        if (engine::UIButton* b = button.Get()) b->onClick.Remove(token);
    _connections.clear();
}

void ScreenPanel::Connect(const engine::Ref<engine::UIButton>& button, std::function<void()> press) {
    if (engine::UIButton* b = button.Get()) _connections.emplace_back(button, b->onClick.Add(std::move(press)));
}

House* ScreenPanel::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

void ScreenPanel::Play(SoundType sound) const {
    // With no house or no sound service the call is silent.
    if (House* house = GetHouse(); house && house->services.sounds) house->services.sounds->PlaySound(sound);
}

void ScreenPanel::PopIn(engine::SceneObject* card, bool withSound) const {
    // The game:: prefix is needed because this method hides the free function. A null card skips
    // only the animation.
    if (card) game::PopIn(GetEngine().Tweens(), *card);
    if (withSound) Play(SoundType::WindowPopsInOut);
}

}  // namespace game
