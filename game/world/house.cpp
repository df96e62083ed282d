/*
 * Runs the game in progress: it starts or restores a house, puts animals into it and handles
 * currency, effects, overlays and hiding. Awake registers the house with the scene's services,
 * then Start either passes a loaded save to RestoreSavedGame or seeds a new game. Restored and new
 * animals both go through AddAnimal, which appends to Animals, and readers here use LiveAnimals so
 * that destroyed ones drop out. Screens, sounds, ads, analytics and the camera are checked for
 * null before use, so the house also runs without them.
 */
#include "game/world/house.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/tasks/timers.h"
#include "engine/effects/particle_effect.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_def.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_player.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/game_camera.h"
#include "game/world/house_nest.h"
#include "game/world/house_saver.h"
#include "game/world/overlays/panel_egg_click.h"
#include "game/world/overlays/panel_emoticons.h"
#include "game/world/overlays/panel_food.h"
#include "game/world/overlays/panel_house_timer.h"
#include "game/world/overlays/panel_upgrade_button.h"
#include "game/world/savable_object.h"

namespace game {
int House::ExecutionOrder() const { return kHouseInputOrder; }

void House::Awake() {
    // A new game only appends to these lists, so leftovers would show up as extra animals or
    // unlocks.
    Animals.clear();
    UnlockedFormulas.clear();
    GetScene().Services().Set<House>(engine::MakeRef(this));
}

void House::OnDestroy() { GetScene().Services().Clear<House>(this); }

GameCamera* House::Camera() const { return GetScene().Services().Get<GameCamera>().Get(); }

// ---- start-up ---------------------------------------------------------------------------------

void House::Start() {
    core::Ticks now = GetEngine().GetClock().UtcNow();
    // Every food starts with the present moment as its ready time, which a save may then replace.
    Foods.fill(now);

    SavedHouse saved;
    HouseSaver* saver = GetScene().Services().Get<HouseSaver>().Get();
    if (saver && saver->LoadHouse(saved)) {
        RestoreSavedGame(saved);
    } else {
        // A new game opens in the Common room with just the formulas marked UnlockedByDefault.
        if (GameCamera* cam = Camera()) cam->SetRoom(FormulaRarity::Common, false);
        if (allFormulasContainer)
            for (const auto& f : allFormulasContainer->formulas)
                if (f.UnlockedByDefault) UnlockedFormulas.push_back(&f);
        if (services.screens) services.screens->ShowShopAttentionMark();
    }
    if (services.screens) services.screens->RefreshDailyRewardButton();
    // Set last, after either branch, so HasStarted stays false while a restore is still filling
    // the house.
    _startCompleted = true;
}

// The order matters: the animals come first because the camera step searches them, and the
// tutorial flags are set before the arrow test reads them back.
void House::RestoreSavedGame(const SavedHouse& saved) {
    for (const auto& a : saved.savedAnimals) RestoreAnimal(a);

    wallet.Coins = saved.coins;
    wallet.Energy = saved.energy;
    lastRewardTime = saved.lastRewardTime;
    rewardsCollected = saved.rewardsCollected;
    // A list of another length is ignored as a whole, which leaves the times Start filled in.
    if (saved.foods.size() == Foods.size()) std::copy(saved.foods.begin(), saved.foods.end(), Foods.begin());

    // An unknown room number from a corrupt document falls back to the daycare.
    auto room = EnumOrZero<FormulaRarity, kFormulaRarityCount>(saved.currentRoom);
    if (GameCamera* cam = Camera()) {
        cam->SetRoom(room, false);
        auto live = LiveAnimals();
        // Walks from newest to oldest to find the last added animal of the saved room; if the room
        // holds none, the camera stays where SetRoom left it.
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            GrowingAnimal* a = *it;
            if (a->Formula && a->Formula->Rarity == room) {
                cam->TeleportCameraTo(a->Object().WorldPosition());
                break;
            }
        }
    }

    for (const auto& s : saved.savableObjects) {
        for (auto& ref : savableObjects) {
            SavableObject* item = ref.Get();
            // Only the first item with the saved id takes the state. A saved entry without an item
            // is dropped, and an item without an entry keeps the state it has.
            if (!item || item->UniqueId != s.uniqueId) continue;
            item->state = s.state;
            break;
        }
    }

    // The outer loop runs over the catalogue, so the list ends up in catalogue order and unknown
    // saved ids vanish. The entries point into the catalogue's formulas, which must stay in place
    // while the house uses them.
    UnlockedFormulas.clear();
    if (allFormulasContainer) {
        for (const auto& f : allFormulasContainer->formulas) {
            for (const auto& id : saved.unlockedFormulas)
                if (id == f.UniqueId) UnlockedFormulas.push_back(&f);
            // Adds the default formulas the save does not list, such as one made a default after
            // the save was written; the search keeps a listed one from going in twice.
            if (f.UnlockedByDefault &&
                std::find(UnlockedFormulas.begin(), UnlockedFormulas.end(), &f) == UnlockedFormulas.end())
                UnlockedFormulas.push_back(&f);
        }
    }

    if (IHouseScreens* screens = services.screens) {
        screens->SetShopTutorialFinished(saved.shopTutorialFinished);
        screens->SetPetBookTutorialFinished(saved.petBookTutorialFinished);
        screens->SetAskedForReview(saved.askedForReview);
        screens->SetShownPetRecipeTutorial(saved.shownPetRecipeTutorial);
        screens->RefreshShopAttentionMark();
        // Two animals are needed for the arrow, the same threshold as in AddAnimal, where the
        // count leaves out the new one.
        if (!screens->PetBookTutorialFinished() && AnimalCount() > 1) screens->ShowPetBookTutorialArrow();
    }
}

// Rebuilds one saved animal through AddAnimal with newAnimal false, so no free nest is claimed,
// the camera stays put and no prompt appears. The spawn point it gets there is only a starting
// value for the steps below.
void House::RestoreAnimal(const SavedAnimal& saved) {
    // A formula no longer in the catalogue: the lookup has logged its warning; the animal is
    // skipped so the rest of the house still loads (and is not lost at the next save).
    const GrowFormula* formula =
        allFormulasContainer ? allFormulasContainer->GetFormulaByUniqueId(saved.animalId) : nullptr;
    if (!formula) return;
    GrowingAnimal* animal = AddAnimal(formula, false);
    if (!animal) return;
    DevelopedStage* stage = animal->DevelopedStage();
    if (!stage) return;
    stage->state = saved.state;
    stage->state.RepairEnumerations();

    // A saved position within 0.00001 units of the origin counts as not set (its square is 1e-10),
    // and the animal keeps its spawn point.
    if (saved.savedPos.SqrMagnitude() >= 1e-10f) animal->Object().SetWorldPosition(saved.savedPos);
    if (!saved.nestId.empty()) {
        // A corrupt document may put two animals in one nest: the second stays where it is.
        if (HouseNest* nest = GetNestById(saved.nestId); nest && !nest->HasAnimal()) nest->SetAnimal(animal);
    }
    for (auto& ref : savableObjects) {
        auto* item = dynamic_cast<AnimalInteractionObject*>(ref.Get());
        if (!item || item->UniqueId != saved.animalInteractionObjectId) continue;
        item->SetAnimal(stage);
        // Done last so that the item's animalPos, converted from the item's local space, wins over
        // the saved position.
        stage->Object().SetWorldPosition(item->Object().LocalToWorld(item->animalPos));
        break;
    }
}

// ---- animals and nests ------------------------------------------------------------------------

GrowingAnimal* House::AddAnimal(const GrowFormula* formula, bool newAnimal) {
    // Without a formula or a factory no animal is made, so callers must expect null.
    if (!formula || !instantiateAnimal) return nullptr;
    const RoomData* room = GetRoomData(formula->Rarity);
    GrowingAnimal& animal = instantiateAnimal(*formula);

    // Taken before the new animal is appended, so it counts those already living in all rooms
    // together.
    int before = AnimalCount();
    core::Vec3 position = room ? room->roomCenter : core::Vec3{};
    // An authored room always has spawn positions; without any the room centre stands in.
    if (room && !room->spawnPositions.empty()) {
        // Spawn positions are handed out in turn: with 3 positions and 4 animals already living, 4
        // % 3 picks index 1.
        position = room->spawnPositions[static_cast<std::size_t>(before) % room->spawnPositions.size()];
    }
    position.z = 0;

    if (newAnimal) {
        // Only a new animal claims a nest here, and the nest's position then replaces the spawn
        // point, z included. When the room has no free nest, the spawn point stands.
        if (HouseNest* nest = GetFreeNest(formula->Rarity)) {
            nest->SetAnimal(&animal);
            position = nest->Object().WorldPosition();
        } else {
            core::Log::Warning("No free nests");
        }
        if (GameCamera* cam = Camera()) {
            cam->SetRoom(formula->Rarity, false);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
                analytics->LogAreaChanged(formula->Rarity);
            if (room) cam->SetTargetPos(room->nestsCameraPos);
        }
        if (IHouseScreens* screens = services.screens) {
            if (!screens->PetBookTutorialFinished() && before >= 1) screens->ShowPetBookTutorialArrow();
            // True just for the second animal, when exactly one lived here before. The flag is set
            // along with the prompt so that it is not shown again.
            if (!screens->AskedForReview() && before == 1) {
                screens->ShowReviewPrompt();
                screens->SetAskedForReview(true);
            }
        }
    }

    // Setup links and hides the stages and places the animal; SetGrownUp then switches to the last
    // stage, the one that lives in the house.
    animal.Setup(formula, 0, position);
    animal.SetGrownUp();
    animal.Object().SetActive(true);
    if (DevelopedStage* stage = animal.DevelopedStage()) stage->SetSortingOrder(10);

    // Appending keeps Animals in creation order, which the camera search in RestoreSavedGame
    // relies on.
    Animals.push_back(engine::MakeRef(&animal));
    if (IHouseScreens* screens = services.screens) {
        screens->ShowHouseScreen();
        screens->HideFormulaBook();
    }
    return &animal;
}

// Picks the first empty nest in authored order, judged by the nest's own room field and not by the
// rarity of the RoomData that lists it.
HouseNest* House::GetFreeNest(FormulaRarity room) const {
    for (const auto& rd : roomDatas)
        for (const auto& n : rd.nests)
            if (HouseNest* nest = n.Get(); nest && !nest->HasAnimal() && nest->room == room) return nest;
    return nullptr;
}

HouseNest* House::GetNestById(const std::string& uniqueId) const {
    for (const auto& rd : roomDatas)
        for (const auto& n : rd.nests)
            if (HouseNest* nest = n.Get(); nest && nest->UniqueId == uniqueId) return nest;
    return nullptr;
}

const RoomData* House::GetRoomData(FormulaRarity room) const {
    for (const auto& rd : roomDatas)
        if (rd.roomRarity == room) return &rd;
    return nullptr;
}

// Formulas are compared by address, so the argument must be the catalogue's own object; an equal
// copy finds nothing.
std::vector<GrowingAnimal*> House::GetAnimalByFormula(const GrowFormula* formula) const {
    std::vector<GrowingAnimal*> out;
    for (GrowingAnimal* a : LiveAnimals())
        if (a->Formula == formula) out.push_back(a);
    return out;
}

// A reference whose animal is gone yields null and is skipped; it stays in Animals, so the size of
// that list is not the number of animals.
std::vector<GrowingAnimal*> House::LiveAnimals() const {
    std::vector<GrowingAnimal*> out;
    out.reserve(Animals.size());
    for (const auto& a : Animals)
        if (GrowingAnimal* p = a.Get()) out.push_back(p);
    return out;
}

// ---- effects ----------------------------------------------------------------------------------

engine::ObjectRef House::CreateEffect(std::string_view name, core::Vec3 worldPosition, int sortingOrder,
                                      engine::SceneObject* parent) {
    const engine::ObjectDef* def = nullptr;
    // The search does not stop at a match, so with duplicate names the last template wins.
    if (effectTemplates)
        for (const engine::ObjectDef& d : *effectTemplates)
            if (d.name == name) def = &d;
    if (!def) {
        core::Log::Warning("No effect \"" + std::string(name) + "\" in the content.");
        return {};
    }
    // Effects start on creation, so the copy is placed before it is made.
    engine::ObjectDef placed = *def;
    core::Vec3 at = worldPosition;
    bool screen = false;
    // Looks at the template's own components, not at those of its children. One screen-space
    // particle effect is enough to place the whole copy in screen coordinates.
    for (const engine::ComponentDef& c : placed.components)
        if (const auto* r = std::any_cast<engine::ParticleEffectDef>(&c.def))
            screen = screen || r->space == engine::DrawSpace::Screen;
    GameCamera* cam = Camera();
    if (screen && cam && cam->camera) {
        core::Vec2 p = cam->camera->WorldToScreen(worldPosition);
        at = {p.x, p.y, 0};
    }
    // Under a parent the position is stored in the parent's local space, so the effect lands on
    // the intended point wherever the parent sits.
    placed.position = parent ? parent->WorldToLocal(at) : at;
    auto made = engine::Instantiate(GetScene(), placed, parent);
    if (!made) {
        core::Log::Warning("The effect \"" + std::string(name) + "\" could not be made: " + made.error().Text());
        return {};
    }
    engine::SceneObject& effect = **made;
    // Gives every renderer found in the effect's tree the same order, replacing what the template
    // set.
    for (engine::Renderer* r : effect.GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = sortingOrder;
    return effect.Handle();
}

// ---- currencies -------------------------------------------------------------------------------

void House::AddCurrency(CurrencyType type, int amount, CurrencySources analyticsParameter,
                        CurrencyAnimation animation) {
    // The energy log needs the balance from before Earn: a gain of 20 that lifts energy from 95 to
    // 100 is logged as 5, while coins log the full amount.
    const std::int32_t before = wallet.Balance(type);
    wallet.Earn(type, amount);
    bool flies = animation.type == CurrencyAnimationType::FlyTo;
    AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene());
    if (type == CurrencyType::Energy) {
        // What the cap kept of the gain; never below 0, even for a balance restored above the cap.
        if (analytics) analytics->LogEnergyEarned(analyticsParameter, std::max(0, wallet.Energy - before));
    } else {
        if (analytics) analytics->LogCoinsEarned(analyticsParameter, amount);
        // The burst is for coins alone; flying energy gets only the icons and the sound below.
        if (flies && uiParticlesParent) {
            CreateEffect("coinsCollectParticleUI", animation.position, 0, uiParticlesParent.Get());
        }
    }
    if (services.screens) services.screens->RefreshCurrencyDisplays(1.0f);
    if (flies) {
        if (services.screens) services.screens->FlyCurrencyIcons(type, animation.position, animation.amount);
        if (services.sounds) services.sounds->PlaySound(SoundType::CoinsStartFlyingIntoTheCounter);
    }
}

void House::RemoveCurrency(CurrencyType type, int amount, CurrencySinks analyticsParameter) {
    // Turns the sink into its name so that the string overload does the work for both.
    RemoveCurrency(type, amount, std::string(CurrencySinkName(analyticsParameter)));
}

void House::RemoveCurrency(CurrencyType type, int amount, const std::string& analyticsParameter) {
    wallet.Spend(type, amount);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene())) {
        if (type == CurrencyType::Energy)
            analytics->LogEnergySpent(analyticsParameter, amount);
        else
            analytics->LogCoinsSpent(analyticsParameter, amount);
    }
    if (services.screens) services.screens->RefreshCurrencyDisplays(0);
}

// ---- showing and hiding -----------------------------------------------------------------------

void House::HideHouse() {
    // A repeated call has to stop here: it would clear the list and find the children already
    // inactive, leaving ShowHouse nothing to switch back on.
    if (_hidden) return;
    _hiddenObjects.clear();
    for (engine::SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        child->SetActive(false);
        // Only children that were active are noted, so those already off stay off after ShowHouse.
        _hiddenObjects.push_back(child->Handle());
    }
    // Animals are switched separately and not noted; ShowHouse activates every live one, including
    // any added meanwhile.
    for (GrowingAnimal* a : LiveAnimals()) a->Object().SetActive(false);
    if (GameCamera* cam = Camera()) cam->PauseCamera();
    _hidden = true;
    if (services.ads) services.ads->UpdateBannerOnAction(BannerActionType::HideHouse);
    if (ISoundPlayer* s = services.sounds) {
        s->StopSound(SoundType::HouseGameplayMusicLoop);
        s->MuteHouseSounds(true);
        s->PlaySound(SoundType::GrowAreaMusicLoop, true);
    }
}

void House::ShowHouse() {
    if (!_hidden) return;
    // An object destroyed while the house was hidden resolves to null and is skipped.
    for (auto& ref : _hiddenObjects)
        if (engine::SceneObject* o = ref.Get()) o->SetActive(true);
    _hiddenObjects.clear();
    for (GrowingAnimal* a : LiveAnimals()) a->Object().SetActive(true);
    if (GameCamera* cam = Camera()) cam->ResumeCamera();
    _hidden = false;
    // With the formula book open, the house objects and the camera are back but the banner and the
    // music stay as they are.
    if (services.screens && services.screens->IsFormulaBookOpen()) return;
    if (services.ads) services.ads->UpdateBannerOnAction(BannerActionType::ShowHouse);
    if (ISoundPlayer* s = services.sounds) {
        s->PlaySound(SoundType::HouseGameplayMusicLoop, true);
        s->MuteHouseSounds(false);
        s->StopSound(SoundType::GrowAreaMusicLoop);
    }
}

// ---- overlays ---------------------------------------------------------------------------------

bool House::IsFoodPanelOpen() const {
    // A PanelFood registered with the scene answers alone. Opening and closing make the same
    // choice, so all three act on the same panel.
    if (PanelFood* panel = GetScene().Services().Get<PanelFood>().Get()) return panel->IsFoodPanelOpened();
    return services.screens && services.screens->IsFoodPanelOpen();
}

void House::OpenFoodPanel() {
    if (PanelFood* panel = GetScene().Services().Get<PanelFood>().Get())
        panel->Show();
    else if (services.screens)
        services.screens->OpenFoodPanel();
}

void House::CloseFoodPanel() {
    if (PanelFood* panel = GetScene().Services().Get<PanelFood>().Get())
        panel->HideImmedietally();
    else if (services.screens)
        services.screens->CloseFoodPanel();
}

// Always returns an object, so the overlay factories can add their component unchecked. The first
// template of that name is used, and if it cannot be instantiated a bare object with a
// RectTransform takes its place.
engine::SceneObject& House::CreateView(std::string_view name, const engine::ObjectRef& parent) {
    if (viewTemplates)
        for (const engine::ObjectDef& def : *viewTemplates)
            if (def.name == name) {
                auto made = engine::Instantiate(GetScene(), def, parent.Get());
                if (made) return **made;
                core::Log::Warning("The view \"" + std::string(name) + "\" could not be made: " + made.error().Text());
                break;
            }
    // Without authored views (a small test house) the overlay still works; it only shows nothing.
    engine::SceneObject& o = GetScene().CreateObject(std::string(name), parent.Get());
    o.AddComponent<engine::RectTransform>();
    return o;
}

// The four factories share one pattern: make the view, attach a component that refers to the
// animal, and return a handle to the view.
engine::ObjectRef House::CreateTimer(DevelopedStage& a) {
    engine::SceneObject& view = CreateView("PanelHouseTimer", eggTimerParent);
    view.AddComponent<PanelHouseTimer>(engine::MakeRef(&a));
    return view.Handle();
}

engine::ObjectRef House::CreateEmoticonsPanel(DevelopedStage& a) {
    engine::SceneObject& view = CreateView("PanelEmoticons", emoticonsParent);
    view.AddComponent<PanelEmoticons>(engine::MakeRef(&a));
    return view.Handle();
}

engine::ObjectRef House::CreateUpgradeButtonPanel(DevelopedStage& a) {
    engine::SceneObject& view = CreateView("PanelUpgradeButton", upgradeButtonParent);
    view.AddComponent<PanelUpgradeButton>(engine::MakeRef(&a));
    return view.Handle();
}

engine::ObjectRef House::CreateEggClickPanel(DevelopedStage& a) {
    // Shares the layer of the upgrade button instead of having a parent of its own.
    engine::SceneObject& view = CreateView("PanelEggClick", upgradeButtonParent);
    view.AddComponent<PanelEggClick>(engine::MakeRef(&a));
    return view.Handle();
}

}  // namespace game
