/*
 * Declares the merge celebration, whose references to the book and the animal are set by Show and
 * not cleared on closing.
 */
#pragma once
#include "core/math.h"
#include "game/screens/screen_panel.h"

#include "engine/ui/ui_image.h"

namespace game {

class GrowingAnimal;
class PanelPetBook;

// Celebrates a merged adult: the creature grows in over turning, colour-changing rays and confetti.
class PanelPetBookCollect : public ScreenPanel {
public:
    static constexpr float kRaysDegreesPerSecond = 30;

    engine::ObjectRef content, animalIconParent;
    engine::Ref<engine::UIButton> claimButton, closeButton;
    engine::ObjectRef confettiParticle;  // its particle effects
    engine::Ref<engine::UIImage> rays, rays2;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Show(PanelPetBook& book, GrowingAnimal& mergedAnimal);
    void Close();
    bool IsShown() const;
    GrowingAnimal* MergedAnimal() const { return _mergedAnimal.Get(); }
    engine::SceneObject* Preview() const { return _preview.Get(); }

private:
    void CloseAndAim();
    core::Color RandomColor();

    engine::Ref<PanelPetBook> _book;
    // Not owned: the animal lives in the house, and MergedAnimal can give nullptr.
    engine::Ref<GrowingAnimal> _mergedAnimal;
    // Made by Show and destroyed in OnDisable, so it exists only while the panel is open.
    engine::ObjectRef _preview;
    core::Color _currentColor, _targetColor;
    // Colour swings per second: at 1, one trip to the target and back lasts a second.
    float _rate = 1;
    float _colorProgress = 0;
};

}  // namespace game
