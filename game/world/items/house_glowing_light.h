#pragma once
#include "engine/render/renderer.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// A lamp or neon sign: a tap switches it (IsOn); its lit picture shows exactly while on.
class HouseGlowingLight : public SavableObject, public ISelectable {
public:
    engine::Ref<engine::Renderer> offSprite;
    engine::Ref<engine::Renderer> onSprite;
    SoundType onSoundType = SoundType::LampOn;
    SoundType offSoundType = SoundType::LampOff;

    void Start() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseGlowingLight"; }

private:
    void Show();
};

}  // namespace game
