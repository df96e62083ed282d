/*
 * Lets the player choose one of three rooms and moves the camera there. SetRoom decides the
 * outcome: the common room, or one with a living animal of its rarity, is entered and the chooser
 * closes, while an empty rare or legendary room brings up an offer to grow such an animal.
 * Accepting the offer leads through Grow to the formula book. Awake connects the buttons and
 * leaves the panel hidden, and OnDisable resets it for the next opening.
 */
#include "game/screens/panel_area.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/screens/panel_shop.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/lab_screens.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {

void PanelArea::Awake() {
    Connect(daycareButton, [this] {
        SetRoom(FormulaRarity::Common);
        ButtonSound();
    });
    Connect(homeButton, [this] {
        SetRoom(FormulaRarity::Rare);
        ButtonSound();
    });
    Connect(discoButton, [this] {
        SetRoom(FormulaRarity::Legendary);
        ButtonSound();
    });
    Connect(closeButton, [this] {
        Close();
        ButtonSound();
    });
    Connect(growRareButton, [this] { Grow(FormulaRarity::Rare); });
    Connect(growLegendaryButton, [this] { Grow(FormulaRarity::Legendary); });
    for (auto& b : closeGrowRareButtons)
        Connect(b, [this] {
            if (engine::SceneObject* o = panelGrowRare.Get()) o->SetActive(false);
            ButtonSound();
        });
    for (auto& b : closeLegendaryButtons)
        Connect(b, [this] {
            if (engine::SceneObject* o = panelGrowLegendary.Get()) o->SetActive(false);
            ButtonSound();
        });
    // The offers come only with an empty room's choice; the chooser never opens on one.
    if (engine::SceneObject* o = panelGrowRare.Get()) o->SetActive(false);
    if (engine::SceneObject* o = panelGrowLegendary.Get()) o->SetActive(false);
    Object().SetActive(false);
}

void PanelArea::OnDisable() {
    // Stops a pop-in that is still running when the panel closes. The offers are hidden as well,
    // so the next opening starts on the chooser.
    if (engine::SceneObject* c = content.Get()) GetEngine().Tweens().KillTweensOf(*c);
    if (engine::SceneObject* o = panelGrowRare.Get()) o->SetActive(false);
    if (engine::SceneObject* o = panelGrowLegendary.Get()) o->SetActive(false);
}

// Looks at the panel's own switch only, so it can be true while a parent is hidden.
bool PanelArea::IsShown() const { return Object().ActiveSelf(); }

void PanelArea::Show() {
    Object().SetActive(true);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogMenuOpened(MenuNames::areas_menu);
    PopIn(content.Get(), false);
}

void PanelArea::Close() { Object().SetActive(false); }

void PanelArea::SetRoom(FormulaRarity room) {
    House* house = GetHouse();
    if (!house) return;
    // Done before the room is checked, so the food panel closes even when the choice leads only to
    // an offer.
    if (house->IsFoodPanelOpen()) house->CloseFoodPanel();
    if (room != FormulaRarity::Common) {
        bool any = false;
        // An animal without a formula counts for no room. With two common animals in the house,
        // choosing Rare leaves any false and brings up the rare offer.
        for (const GrowingAnimal* animal : house->LiveAnimals())
            any = any || (animal->Formula && animal->Formula->Rarity == room);
        if (!any) {
            engine::SceneObject* offer = (room == FormulaRarity::Rare ? panelGrowRare : panelGrowLegendary).Get();
            if (offer) {
                offer->SetActive(true);
                PopIn(offer, false);
            }
            // The chooser stays open beneath the offer, the camera does not move, and no change of
            // area is logged.
            return;
        }
    }
    // From here on the room is really entered. The camera, the shop and the ads are each optional
    // and skipped when absent.
    if (GameCamera* camera = GetScene().Services().Get<GameCamera>().Get()) camera->SetRoom(room, true);
    if (PanelShop* shop = GetScene().Services().Get<PanelShop>().Get()) shop->UpdateExclamationMark();
    if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowHouse);
    Close();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) analytics->LogAreaChanged(room);
}

void PanelArea::Grow(FormulaRarity rarity) {
    House* house = GetHouse();
    if (!house) return;
    // The book opens at the rarity of the accepted offer, and the house screen then makes way for
    // it.
    if (house->services.lab) house->services.lab->ShowFormulaBook(rarity);
    if (house->services.screens) house->services.screens->HideHouseScreen();
    // Clears the panel's own active flag, so that the chooser does not reappear when the house
    // screen comes back.
    Close();
    ButtonSound();
}

}  // namespace game
