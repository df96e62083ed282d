/*
 * Runs the menu: it swaps the house's music and sounds for the menu's on start, slides the shine
 * while the menu is up, and hands over to the game when play is pressed. Play takes one of two
 * paths, the house screen when the house has animals or the laboratory tutorial when it has none.
 * The services it calls are optional and are tested before use, so a scene lacking one of them
 * skips that step.
 */
#include "game/screens/panel_main_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/panel_daily_reward.h"
#include "game/services/ad_policy.h"
#include "game/services/lab_screens.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {

void PanelMainMenu::Awake() {
    Connect(playButton, [this] { Play(); });
}

void PanelMainMenu::Start() {
    House* house = GetHouse();
    if (!house) return;
    if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::MainMenu);
    if (ISoundPlayer* sounds = house->services.sounds) {
        // The menu has its own music; the house's comes back with Play.
        sounds->StopSound(SoundType::HouseGameplayMusicLoop);
        sounds->PlaySound(SoundType::ThisIsLumara, false, 0.5f);
        sounds->PlaySound(SoundType::GrowAreaMusicLoop, true, 4.5f);
        sounds->MuteHouseSounds(true);
    }
    if (_bannerEnabled && crossPromoShowHorizontalBanner) crossPromoShowHorizontalBanner(true);
}

void PanelMainMenu::Update() {
    engine::SceneObject* shine = shinyEffect.Get();
    auto* rect = shine ? shine->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Sawtooth with a two-second period: at time 3.5 the value is 1.5, and with the default ends x
    // is -260 + 520 * 1.5 / 2 = 130. The shine then jumps back to shineFrom.
    const float value = std::clamp(static_cast<float>(std::fmod(GetEngine().GetClock().Time(), 2.0)), 0.0f, 2.0f);
    rect->anchoredPosition.x = shineFrom + (shineTo - shineFrom) * value / 2;
}

bool PanelMainMenu::IsShown() const { return Object().ActiveSelf(); }

void PanelMainMenu::Play() {
    House* house = GetHouse();
    // With no house there is nothing to open, so the menu stays on screen.
    if (!house) return;
    IHouseScreens* screens = house->services.screens;
    ILabScreens* lab = house->services.lab;
    if (house->AnimalCount() > 0) {
        if (screens) screens->ShowHouseScreen();
        if (lab) lab->ShowFormulaBook(FormulaRarity::Common);
        if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowHouse);
        if (ISoundPlayer* sounds = house->services.sounds) {
            sounds->PlaySound(SoundType::HouseGameplayMusicLoop, true);
            sounds->MuteHouseSounds(false);
            sounds->StopSound(SoundType::GrowAreaMusicLoop);
        }
        if (PanelDailyReward* daily = GetScene().Services().Get<PanelDailyReward>().Get();
            daily && daily->IsRewardAvailable())
            daily->Show();
        if (lab) lab->HideFormulaBook();
    } else {
        // Leaves the menu's music and the mute from Start as they are.
        if (screens) screens->HideHouseScreen();
        if (lab) lab->ShowLaboratoryTutorial();
    }
    if (_bannerEnabled && crossPromoShowHorizontalBanner) crossPromoShowHorizontalBanner(false);
    ButtonSound();
    Object().SetActive(false);
}

}  // namespace game
