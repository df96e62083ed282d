#pragma once
#include <array>
#include <vector>

#include "game/screens/screen_panel.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class GrowingAnimal;
class PanelPetBook;
struct GrowFormula;

// How far the player has got with one kind, as the pet book counts it.
struct KindProgress {
    // The first animal of the kind is out of the growing screen and grown up.
    bool collected = false;
    // Its animals out of the growing screen that are not grown up (eggs included).
    int count = 0;
    // Every animal of the kind in the house.
    int owned = 0;
};
KindProgress CountKind(const House& house, const GrowFormula& formula);

// One row of the pet book: a kind's two animals, their merged adult and what can be done next.
class PanelPetBookElement : public ScreenPanel {
public:
    engine::Ref<engine::UIText> petName, petCountText;
    engine::Ref<engine::UIImage> pet1, pet2, petFinal;
    engine::ObjectRef pet1CheckMarkDisabled, pet1CheckMarkEnabled, pet2CheckMarkDisabled, pet2CheckMarkEnabled;
    engine::ObjectRef petCount, buttonMergeDisabled, buttonMergeEnabled, growTutorialArrow, mergeTutorialArrow;
    std::vector<engine::Ref<engine::UIButton>> buttonsMerge, panelPetBookSecondAnimalButtons;
    engine::Ref<engine::UIButton> buttonGrow;

    void Awake() override;

    void SetupElement(PanelPetBook& book, const GrowFormula& formula);
    // Two or more animals of the kind become its one adult; none when there are fewer than two.
    GrowingAnimal* MergeAnimals();
    const GrowFormula* Formula() const { return _formula; }

    void OnSecondAnimalPressed(std::size_t button);
    void OnMergePressed();

private:
    void ShowSecondAnimalOffer();
    void ClearPreviews();

    engine::Ref<PanelPetBook> _panelPetBook;
    const GrowFormula* _formula = nullptr;
    std::vector<engine::ObjectRef> _previews;
    std::array<float, 3> _slotAlpha{1, 1, 1};  // the slots' own pictures', as authored
};

}  // namespace game
