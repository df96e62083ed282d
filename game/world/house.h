#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ticks.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_def.h"
#include "engine/scene/object_ref.h"
#include "game/services/game_analytics.h"
#include "game/services/house_screens.h"
#include "game/world/all_formulas_container.h"
#include "game/world/house_services.h"
#include "game/world/room_data.h"
#include "game/world/wallet.h"

namespace game {

class GrowingAnimal;
class DevelopedStage;
class HouseNest;
class GameCamera;
class SavableObject;
struct SavedHouse;

// How a currency change is shown: popped in place, or flown from `position` to the counter as
// `amount` icons.
struct CurrencyAnimation {
    CurrencyAnimationType type = CurrencyAnimationType::Pop;
    core::Vec3 position;
    int amount = 0;
};

// The game in progress: animals, unlocked formulas, the wallet, the daily-reward bookkeeping and
// the foods' ready times, and the rooms they live in. Touch input is HouseInput's.
class House : public engine::Behaviour {
public:
    static constexpr std::int32_t MaxEnergy = Wallet::MaxEnergy;
    static constexpr int FoodRegenerationTime = 300;  // seconds

    // State of the game in progress (all saved).
    std::vector<engine::Ref<GrowingAnimal>> Animals;
    std::vector<const GrowFormula*> UnlockedFormulas;
    Wallet wallet;
    std::string lastRewardTime;
    std::int32_t rewardsCollected = 0;
    std::array<core::Ticks, kFoodTypeCount> Foods{};

    // Authored references, set when the scene is built.
    const AllFormulasContainer* allFormulasContainer = nullptr;
    std::vector<engine::Ref<SavableObject>> savableObjects;
    std::vector<RoomData> roomDatas;
    engine::ObjectRef eggTimerParent, emoticonsParent, upgradeButtonParent, uiParticlesParent;
    std::vector<engine::Ref<HouseNest>> hideBannerWhenOccupied;
    const std::vector<engine::ObjectDef>* effectTemplates = nullptr;
    const std::vector<engine::ObjectDef>* viewTemplates = nullptr;
    // Copies a formula's animal template into the scene.
    std::function<GrowingAnimal&(const GrowFormula&)> instantiateAnimal;
    HouseServices services;

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    GrowingAnimal* AddAnimal(const GrowFormula* formula, bool newAnimal);
    HouseNest* GetFreeNest(FormulaRarity room) const;
    HouseNest* GetNestById(const std::string& uniqueId) const;
    const RoomData* GetRoomData(FormulaRarity room) const;
    std::vector<GrowingAnimal*> GetAnimalByFormula(const GrowFormula* formula) const;
    // Animals still alive, in creation order (a destroyed animal counts as absent).
    std::vector<GrowingAnimal*> LiveAnimals() const;
    int AnimalCount() const { return static_cast<int>(LiveAnimals().size()); }

    // The only ways to change the currencies: the wallet's arithmetic, logged and shown.
    void AddCurrency(CurrencyType type, int amount, CurrencySources analyticsParameter,
                     CurrencyAnimation animation = {});
    void RemoveCurrency(CurrencyType type, int amount, CurrencySinks analyticsParameter);
    void RemoveCurrency(CurrencyType type, int amount, const std::string& analyticsParameter);

    void HideHouse();
    void ShowHouse();
    bool IsHidden() const { return _hidden; }
    // The saved game has been restored (or a new one begun): until then the house is not the
    // player's game and must not be saved over it.
    bool HasStarted() const { return _startCompleted; }

    // Overlay factories: one screen view bound to an animal, created under its layer.
    engine::ObjectRef CreateTimer(DevelopedStage& animal);
    engine::ObjectRef CreateEmoticonsPanel(DevelopedStage& animal);
    engine::ObjectRef CreateUpgradeButtonPanel(DevelopedStage& animal);
    engine::ObjectRef CreateEggClickPanel(DevelopedStage& animal);

    // The food panel of the house screen: these reach it when the scene has one, else the screens.
    bool IsFoodPanelOpen() const;
    void OpenFoodPanel();
    void CloseFoodPanel();  // at once

    // Copies the effect template `name` into the scene at a world position, its pictures drawn at
    // `sortingOrder`. A screen-space effect under `parent` is placed at the point's screen position.
    // Nothing (and a warning) when content has no such effect.
    engine::ObjectRef CreateEffect(std::string_view name, core::Vec3 worldPosition, int sortingOrder,
                                   engine::SceneObject* parent = nullptr);

    // A copy of the view template `name` under `parent`; an empty view when content has none.
    engine::SceneObject& CreateView(std::string_view name, const engine::ObjectRef& parent);

private:
    void RestoreSavedGame(const SavedHouse& saved);
    void RestoreAnimal(const struct SavedAnimal& saved);
    GameCamera* Camera() const;

    std::vector<engine::ObjectRef> _hiddenObjects;
    bool _hidden = false;
    bool _startCompleted = false;
};

}  // namespace game
