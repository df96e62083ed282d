#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ticks.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/services/game_analytics.h"
#include "game/services/house_screens.h"
#include "game/world/all_formulas_container.h"
#include "game/world/house_services.h"
#include "game/world/room_data.h"
#include "game/world/selectable.h"

namespace game {

class GrowingAnimal;
class DevelopedStage;
class HouseNest;
class GameCamera;
class SavableObject;
struct SavedHouse;

// The game in progress: animals, unlocked formulas, coins and energy, the daily-reward
// bookkeeping and the foods' ready times. Also the rooms, the dispatcher of touch input in the
// house, and the floor helpers shared by animals and items.
class House : public engine::Behaviour {
public:
    static constexpr std::int32_t MaxEnergy = 200;
    static constexpr int FoodRegenerationTime = 300;  // seconds

    // State of the game in progress (all saved).
    std::vector<engine::Ref<GrowingAnimal>> Animals;
    std::vector<const GrowFormula*> UnlockedFormulas;
    std::int32_t Coins = 0;
    std::int32_t Energy = 20;
    std::string lastRewardTime;
    std::int32_t rewardsCollected = 0;
    std::array<core::Ticks, kFoodTypeCount> Foods{};

    // Authored references, set when the scene is built.
    const AllFormulasContainer* allFormulasContainer = nullptr;
    std::vector<engine::Ref<SavableObject>> savableObjects;
    std::vector<RoomData> roomDatas;
    engine::ObjectRef eggTimerParent, emoticonsParent, upgradeButtonParent, uiParticlesParent;
    std::vector<engine::Ref<HouseNest>> hideBannerWhenOccupied;
    // Copies a formula's animal template into the scene.
    std::function<GrowingAnimal&(const GrowFormula&)> instantiateAnimal;
    HouseServices services;

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    GrowingAnimal* AddAnimal(const GrowFormula* formula, bool newAnimal);
    HouseNest* GetFreeNest(FormulaRarity room) const;
    HouseNest* GetNestById(const std::string& uniqueId) const;
    const RoomData* GetRoomData(FormulaRarity room) const;
    std::vector<GrowingAnimal*> GetAnimalByFormula(const GrowFormula* formula) const;
    // Animals still alive, in creation order (a destroyed animal counts as absent).
    std::vector<GrowingAnimal*> LiveAnimals() const;
    int AnimalCount() const { return static_cast<int>(LiveAnimals().size()); }

    // The only ways to change the currencies. Energy earned is capped at MaxEnergy; spending is not
    // refused here (callers check the balance first). Sums saturate at the 32-bit range.
    void AddCurrency(CurrencyType type, int amount, CurrencyAnimationType animationType, core::Vec3 animationPos,
                     int animationAmount, CurrencySources analyticsParameter);
    void RemoveCurrency(CurrencyType type, int amount, CurrencySinks analyticsParameter);
    void RemoveCurrency(CurrencyType type, int amount, const std::string& analyticsParameter);

    void HideHouse();
    void ShowHouse();
    bool IsHidden() const { return _hidden; }

    // Ends a drag; true if something was being dragged.
    bool DropSelection(bool passHoveredObject);
    // The topmost selectable under the pointer, skipping `ignore`.
    bool GetHoveredObject(ISelectable*& hovered, ISelectable* ignore) const;
    // The object being dragged, or null (also once it has been destroyed).
    ISelectable* Selected() const;
    bool IsPointerOverUI() const;

    // Floor helpers. Floor boxes are axis-aligned; a box covers x when (x, box centre height) is
    // inside it; edges count as inside.
    static bool IsPointOnGround(core::Vec3 point, const RoomData& roomData);
    static core::Vec3 GetClosestGroundPoint(core::Vec3 from, const RoomData& roomData);
    static core::Vec3 GetHighestGroundPoint(core::Vec3 from, const RoomData& roomData);
    static core::Vec3 GetLowestGroundPoint(core::Vec3 from, const RoomData& roomData);

    // Overlay factories: one screen view bound to an animal, created under its layer.
    engine::ObjectRef CreateTimer(DevelopedStage& animal);
    engine::ObjectRef CreateEmoticonsPanel(DevelopedStage& animal);
    engine::ObjectRef CreateUpgradeButtonPanel(DevelopedStage& animal);
    engine::ObjectRef CreateEggClickPanel(DevelopedStage& animal);

private:
    void RestoreSavedGame(const SavedHouse& saved);
    void RestoreAnimal(const struct SavedAnimal& saved);
    void HandleInput();
    GameCamera* Camera() const;
    void Select(ISelectable* selectable);
    core::Vec3 PointerWorld() const;
    engine::ObjectRef CreateOverlay(const engine::ObjectRef& parent, const char* kind, DevelopedStage& animal);
    void SetCurrency(CurrencyType type, std::int64_t value);

    ISelectable* _selected = nullptr;
    engine::ObjectRef _selectedObject;
    core::Vec2 _offset;
    std::vector<engine::ObjectRef> _hiddenObjects;
    bool _hidden = false;
};

}  // namespace game
