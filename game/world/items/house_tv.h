#pragma once
#include "engine/animation/skeleton_animation.h"
#include "engine/render/renderer.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// The television: a tap switches it (IsOn). While on its screen glows and the show's sound plays,
// fading out after a while so that it does not go on for ever; the picture keeps running.
class HouseTv : public SavableObject, public ISelectable {
public:
    static constexpr float _maxSoundLoopTime = 6;

    engine::Ref<engine::SkeletonAnimation> skeleton;
    // The glowing screen, shown exactly while on.
    engine::Ref<engine::Renderer> screen;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseTv"; }

    bool ShowSoundPlaying() const { return _loopPlaying; }
    float ShowSoundVolume() const { return _volume; }

private:
    void Show(bool click);

    bool _loopPlaying = false;
    float _loopTime = 0;
    float _volume = 1;
};

}  // namespace game
