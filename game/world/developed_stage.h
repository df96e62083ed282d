#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "core/ticks.h"
#include "game/world/developed_stage_state.h"
#include "game/world/growing_animal.h"
#include "game/world/room_data.h"
#include "game/world/selectable.h"
#include "game/world/world_types.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AnimalInteractionObject;
class House;
enum class AdSource : std::int32_t;

// The creature that lives in the house: an egg in a nest that is tapped open and fed, then a
// walking baby, then an adult. It wanders over its room's floor, develops needs one after another
// and is rewarded for each need met on an item.
class DevelopedStage : public GrowStage, public ISelectable {
public:
    using Stage = game::Stage;
    using Need = game::Need;
    using MovementPattern = game::MovementPattern;

    static constexpr float movementPatternDeltaMin = 5.0f;
    static constexpr float movementPatternDeltaMax = 10.0f;

    DevelopedStageState state;
    engine::Ref<AnimalInteractionObject> CurrentInteractionObject;

    // The three looks of the creature; exactly one is visible.
    engine::Ref<engine::SkeletonAnimation> eggSkeletonAnimation, earlyHatchedAnimation, adultSkeletonAnimation;

    int ExecutionOrder() const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ISelectable.
    bool CanPickup() override;
    void OnPickup() override;
    void OnDrop(ISelectable* hovered) override;
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "DevelopedStage"; }

    bool EggTimerExpired() const;
    // One food, as a food dropped on the animal; true if it ate (the food is then used).
    bool FeedAnimal();
    void UpgradeToReadyToEarlyHatch();
    void UpgradeToEarlyHatchedStage();
    void UpgradeToAdultStage();
    // A speed-up video was watched to the end.
    void OnRewardedVideoFinish();
    // Offers a speed-up video through the house's prompt; a watched one calls OnRewardedVideoFinish.
    void OfferVideo(AdSource source);
    // The speed-up a need's stay offers; none for hunger (food meets it) and for no need.
    static std::optional<AdSource> NeedSpeedUpSource(Need need);
    // The egg timer or the need's stay on its item, as the timer overlay shows it.
    engine::ObjectRef TimerPanel() const { return _timerPanel; }
    bool IsPlayingEatingAnimation() const;
    void UpdateVisualStage();
    void GenerateNextNeed();
    void LoadAvailableNeeds();
    void RewardPlayerForTakingCare();
    void SetSortingOrder(int order);
    // Screen-interface copies of a look (the formula book, the growing screen, the pet book place
    // them): same rig and skin, in screen space, `initialAnimation` looping unless empty, in its
    // first pose. The caller owns and places the object; nothing when the look has no rig.
    engine::ObjectRef GetEggUIPreviewObject(std::string_view initialAnimation);
    engine::ObjectRef GetEearlyHatchUIPreviewObject(std::string_view initialAnimation);
    engine::ObjectRef GetAdultUIPreviewObject(std::string_view initialAnimation);
    // Masked: its looks are drawn only outside the mask of the item it sits on.
    void SetMasked(bool masked);
    bool IsMasked() const { return _masked; }

    // Where the animal walks to; saved as its position.
    // Until its start step the animal has no walk target of its own: it stands where it was put
    // (a save in that moment must keep that place, not the origin).
    core::Vec3 TargetPos() const;
    void SetTargetPos(core::Vec3 p) {
        _targetPos = p;
        _targetSet = true;
    }
    float DropSpeed() const { return _dropSpeed; }
    const std::vector<Need>& AvailableNeeds() const { return _availableNeeds; }
    const RoomData* Room() const { return _roomData; }
    // The visible look, or null.
    engine::SkeletonAnimation* VisibleLook() const;
    engine::SceneObject* Shadow() const { return _shadow.Get(); }

private:
    GrowingAnimal* Animal() const { return GrowAnimal.Get(); }
    House* GetHouse() const;
    const GrowFormula* Formula() const;
    bool IsVisible(const engine::Ref<engine::SkeletonAnimation>& look) const;
    void CreateShadow();
    void UpdateSeated(AnimalInteractionObject& item);
    void UpdateMovement();
    void UpdateShadow(bool visible);
    void UpdateNeeds();
    void UpdateDrawOrder();
    void LeaveItemAfterStay();
    void DropInPlace(float speed);
    void PlayLeaveAnimations();
    void ShowEggUpgradeEffect();
    void DestroyOverlay(engine::ObjectRef& overlay);
    core::Vec3 EffectPoint() const;
    engine::ObjectRef CreateEffect(std::string_view name, core::Vec3 position, int sortingOrder);
    float FloorTopAt(float x) const;
    engine::ObjectRef UIPreview(const engine::Ref<engine::SkeletonAnimation>& look, std::string_view initialAnimation);
    bool IsDragged() const;

    core::Vec3 _targetPos;
    bool _targetSet = false;
    float _dropSpeed = 40;
    float _shadowMaxDistance = 10;
    std::vector<Need> _availableNeeds;
    const RoomData* _roomData = nullptr;
    bool _masked = false;

    engine::ObjectRef _timerPanel, _emoticonsPanel, _upgradeButton, _panelEggClick, _eggUpgradeParticle;
    engine::ObjectRef _shadow;
    core::Vec3 _shadowOffset, _shadowScale{1, 1, 1};
    core::Color _shadowColor;
};

}  // namespace game
