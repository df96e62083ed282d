/*
 * Turns the running house into a plain document for the save file, and hands a loaded document
 * back. Capture only reads: it walks the live animals, the wallet, the savable objects and the
 * unlocked formulas, then asks the camera and the screens. Whatever is absent leaves its fields at
 * their defaults.
 */
#include "game/world/house_saver.h"

#include "core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/grow_formula.h"
#include "game/world/house.h"
#include "game/world/house_nest.h"
#include "game/world/savable_object.h"

namespace game {

void HouseSaver::Awake() { GetScene().Services().Set<HouseSaver>(engine::MakeRef(this)); }

void HouseSaver::OnDestroy() { GetScene().Services().Clear<HouseSaver>(this); }

void HouseSaver::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    // The status can be dropped because SaveHouse has already logged a failure.
    if (House* house = GetScene().Services().Get<House>().Get()) (void)SaveHouse(*house);
}

bool HouseSaver::LoadHouse(SavedHouse& savedHouse) {
    auto loaded = _file.Load(GetEngine().GetClock().UtcNow());
    if (!loaded) {
        // A failed load clears the caller's document, so nothing it held before can pass for a
        // saved game.
        savedHouse = {};
        return false;
    }
    savedHouse = std::move(*loaded);
    return true;
}

core::Status HouseSaver::SaveHouse(const House& house) {
    // A house that has not started reports success without writing, so a good status alone does
    // not prove that a save was made.
    if (!house.HasStarted()) return {};
    core::Status saved = _file.Save(Capture(house));
    if (saved) {
        core::Log::Info("GameSaved");
    } else {
        std::string line = "The game could not be saved: ";
        line += saved.error().Text();
        core::Log::Error(line);
    }
    return saved;
}

SavedHouse HouseSaver::Capture(const House& house) {
    SavedHouse s;
    for (GrowingAnimal* animal : house.LiveAnimals()) {
        SavedAnimal a;
        // An animal without a formula, nest or stage still gets its entry, with those fields left
        // at their defaults.
        if (animal->Formula) a.animalId = animal->Formula->UniqueId;
        if (HouseNest* nest = animal->HouseNest.Get()) a.nestId = nest->UniqueId;
        if (DevelopedStage* d = animal->DevelopedStage()) {
            a.state = d->state;
            // The position comes from the stage's TargetPos, not from the animal object's own
            // place in the scene.
            a.savedPos = d->TargetPos();
            if (auto* item = d->CurrentInteractionObject.Get()) a.animalInteractionObjectId = item->UniqueId;
        }
        s.savedAnimals.push_back(std::move(a));
    }
    s.coins = house.wallet.Coins;
    s.energy = house.wallet.Energy;
    s.lastRewardTime = house.lastRewardTime;
    s.rewardsCollected = house.rewardsCollected;
    s.foods.assign(house.Foods.begin(), house.Foods.end());
    if (GameCamera* cam = house.GetScene().Services().Get<GameCamera>().Get(); cam && cam->CurrentRoomData)
        s.currentRoom = ToInt(cam->CurrentRoomData->roomRarity);
    for (const auto& ref : house.savableObjects) {
        const SavableObject* item = ref.Get();
        // Destroyed objects are left out. Each entry carries its own id, so a gap does not change
        // what the others mean.
        if (!item) continue;
        s.savableObjects.push_back({item->UniqueId, item->state});
    }
    for (const GrowFormula* f : house.UnlockedFormulas) s.unlockedFormulas.push_back(f->UniqueId);
    if (IHouseScreens* screens = house.services.screens) {
        s.shopTutorialFinished = screens->ShopTutorialFinished();
        s.petBookTutorialFinished = screens->PetBookTutorialFinished();
        s.askedForReview = screens->AskedForReview();
        s.shownPetRecipeTutorial = screens->ShownPetRecipeTutorial();
    }
    return s;
}

}  // namespace game
