/*
 * Offers a rewarded video to a player who is short of a currency. Show picks the coins or energy
 * half and pops the window in; the matching button leads to OnGetPressed, which asks the ad
 * service for a video and hands it a callback. The currency is granted and the window closed only
 * in that callback, so an unfinished request leaves the panel open.
 */
#include "game/screens/panel_not_enough_currency.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_button.h"
#include "game/screens/panel_currency.h"
#include "game/screens/pop_in.h"
#include "game/screens/sound_type.h"
#include "game/screens/ui_world_point.h"
#include "game/services/ad_policy.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {
namespace {

constexpr int kEnergyIcons = 5;

}  // namespace

void PanelNotEnoughCurrency::Awake() {
    GetScene().Services().Set<PanelNotEnoughCurrency>(engine::MakeRef(this));
    Connect(getCoinsButton, [this] { OnGetPressed(CurrencyType::Coins); });
    Connect(getEnergyButton, [this] { OnGetPressed(CurrencyType::Energy); });
    Connect(closeButton, [this] { Close(); });
    Object().SetActive(false);
}

void PanelNotEnoughCurrency::Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press) {
    // The token is kept beside its button because OnDestroy needs both to remove the handler,
    // which holds a bare this. A missing button is skipped.
    if (engine::UIButton* b = button.Get()) _connections.emplace_back(button, b->onClick.Add(std::move(press)));
}

void PanelNotEnoughCurrency::OnDisable() {
    // Closing may cut the pop-in short; its tweens must not run on into the next Show.
    if (engine::SceneObject* c = content.Get()) GetEngine().Tweens().KillTweensOf(*c);
}

void PanelNotEnoughCurrency::OnDestroy() {
    GetScene().Services().Clear<PanelNotEnoughCurrency>(this);
    for (auto& [button, token] : _connections)
        if (engine::UIButton* b = button.Get()) b->onClick.Remove(token);
}

void PanelNotEnoughCurrency::Show(CurrencyType currencyType) {
    _currencyType = currencyType;
    if (engine::SceneObject* c = coinsContent.Get()) c->SetActive(currencyType == CurrencyType::Coins);
    if (engine::SceneObject* c = energyContent.Get()) c->SetActive(currencyType == CurrencyType::Energy);
    Object().SetActive(true);
    if (engine::SceneObject* c = content.Get()) PopIn(GetEngine().Tweens(), *c);
    if (House* house = GetScene().Services().Get<House>().Get(); house && house->services.sounds)
        house->services.sounds->PlaySound(SoundType::WindowPopsInOut);
}

bool PanelNotEnoughCurrency::IsShown() const { return Object().ActiveSelf(); }

void PanelNotEnoughCurrency::Close() { Object().SetActive(false); }

void PanelNotEnoughCurrency::OnGetPressed(CurrencyType type) {
    House* house = GetScene().Services().Get<House>().Get();
    if (!house) return;
    const bool energy = type == CurrencyType::Energy;
    engine::UIButton* pressed = (energy ? getEnergyButton : getCoinsButton).Get();
    // Measured at the press and captured by value, so the reward can fly from the button's place
    // without looking the button up again.
    const core::Vec3 from = pressed ? WorldPointOfUI(pressed->Object()) : core::Vec3{};
    if (house->services.ads)
        house->services.ads->ShowRewardedVideo(
            energy ? AdSource::GetEnergy : AdSource::GetCoins,
            [this, alive = Lifetime(), energy, from] {
                // The video may end after this panel is gone, so this test has to come before any
                // use of a member. The house is looked up again for the same reason.
                if (!alive.Alive()) return;
                House* h = GetScene().Services().Get<House>().Get();
                if (!h) return;
                const PanelCurrency* counter = (energy ? panelEnergy : panelCoins).Get();
                // The counter decides the amount; without one, energy gets House::MaxEnergy and
                // coins get 500.
                const int amount = counter ? counter->adAmount : (energy ? House::MaxEnergy : 500);
                h->AddCurrency(energy ? CurrencyType::Energy : CurrencyType::Coins, amount,
                               CurrencySources::rewarded_ad,
                               {CurrencyAnimationType::FlyTo, from, energy ? kEnergyIcons : amount});
                Close();
            },
            energy ? "Watch a video to fill up energy!" : "Watch a video to get 500 coins!", false);
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

}  // namespace game
