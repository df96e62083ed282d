#include "game/world/developed_stage.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/execution_order.h"
#include "game/world/grow_formula.h"
#include "game/world/house.h"
#include "game/world/room_floor.h"

namespace game {
namespace {
bool LooksLikeAnEgg(Stage s) { return s == Stage::Egg || s == Stage::Hatched || s == Stage::ReadyToEarlyHatch; }
}  // namespace

int DevelopedStage::ExecutionOrder() const { return kAnimalsOrder; }

void DevelopedStage::Start() {
    _targetPos = Object().WorldPosition();
    const GrowFormula* formula = Animal() ? Animal()->Formula : nullptr;
    if (state.EggHatchTime == 0 && formula)
        state.EggHatchTime =
            core::AddTicks(GetEngine().GetClock().UtcNow(), core::SecondsToTicks(formula->TimeBeforeHatch));
    if (House* house = GetScene().Services().Get<House>().Get()) {
        _overlays.push_back(house->CreateTimer(*this));
        _overlays.push_back(house->CreateEmoticonsPanel(*this));
        if (state.CurrentStage == Stage::ReadyToEarlyHatch) _overlays.push_back(house->CreateUpgradeButtonPanel(*this));
        if (formula) _roomData = house->GetRoomData(formula->Rarity);
    }
    if (_roomData) _availableNeeds = _roomData->needs;
    UpdateVisualStage();
}

void DevelopedStage::Update() {
    bool seated = CurrentInteractionObject.Get() != nullptr;
    if (!seated) UpdateDrawOrder();
}

void DevelopedStage::OnDestroy() {
    for (auto& o : _overlays)
        if (auto* obj = o.Get()) GetScene().Destroy(*obj);
    _overlays.clear();
}

void DevelopedStage::UpdateDrawOrder() {
    // Lower animals are drawn in front; ties round half to even.
    const engine::SpriteRenderer* egg = eggSkeletonAnimation.Get();
    float y = egg ? egg->Object().WorldPosition().y : Object().WorldPosition().y;
    SetSortingOrder(-static_cast<int>(std::nearbyint(y * 100.0f)));
}

bool DevelopedStage::EggTimerExpired() const { return state.EggHatchTime - GetEngine().GetClock().UtcNow() <= 0; }

void DevelopedStage::UpdateVisualStage() {
    bool egg = LooksLikeAnEgg(state.CurrentStage);
    if (auto* e = eggSkeletonAnimation.Get()) e->Object().SetActive(egg);
    if (auto* b = earlyHatchedAnimation.Get()) b->Object().SetActive(state.CurrentStage == Stage::EarlyHatched);
    if (auto* a = adultSkeletonAnimation.Get()) a->Object().SetActive(state.CurrentStage == Stage::Upgraded);
}

void DevelopedStage::SetSortingOrder(int order) {
    for (auto* r : {eggSkeletonAnimation.Get(), earlyHatchedAnimation.Get(), adultSkeletonAnimation.Get()})
        if (r) r->sortingOrder = order;
}

int DevelopedStage::GetSortingOrder() {
    for (auto* r : {eggSkeletonAnimation.Get(), earlyHatchedAnimation.Get(), adultSkeletonAnimation.Get()})
        if (r && r->Object().ActiveInHierarchy()) return r->sortingOrder;
    return 0;
}

bool DevelopedStage::CanPickup() {
    if (LooksLikeAnEgg(state.CurrentStage)) return false;
    if (auto* item = CurrentInteractionObject.Get()) {
        bool serving = item->needType != Need::Unknown && item->needType == state.CurrentNeed;
        if (serving && state.NeedsFullfillTimer > GetEngine().GetClock().UtcNow()) return false;
    }
    return true;
}

void DevelopedStage::OnPickup() {
    if (auto* item = CurrentInteractionObject.Get()) item->SetAnimal(nullptr);
}

void DevelopedStage::OnDrop(ISelectable* /*hovered*/) {
    _dropSpeed = 40;
    core::Vec3 p = Object().WorldPosition();
    if (_roomData && !IsPointOnGround(p, *_roomData))
        _targetPos = GetClosestGroundPoint(p, *_roomData);
    else
        _targetPos = p;
}

void DevelopedStage::OnClick() {}

}  // namespace game
