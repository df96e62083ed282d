#pragma once
#include <string>
#include <vector>

#include "game/screens/screen_panel.h"
#include "game/world/world_types.h"

namespace game {

class PanelMessageBox;
class PanelPetBookCollect;
class PanelPetBookElement;
class PanelPetBookMerge;
class PanelPetBookSecondAnimal;

// The collection screen: every kind of one rarity with how far the player has got with it, and
// the merge of two animals of a kind into its adult.
class PanelPetBook : public ScreenPanel {
public:
    std::string elementTemplate = "PanelPetBookElement";  // the row's view
    engine::ObjectRef content, elementParent;
    engine::Ref<engine::UIButton> commonButton, rareButton, legendaryButton, closeButton;
    engine::Ref<PanelPetBookSecondAnimal> panelPetBookSecondAnimal;
    engine::Ref<PanelPetBookMerge> panelPetBookMerge;
    engine::Ref<PanelPetBookCollect> panelPetBookCollect;
    engine::Ref<PanelMessageBox> panelMessageBox;
    // The house screen's arrow to this book, hidden for good by the first merge.
    engine::ObjectRef petBookTutorialArrow;
    // Tab heights, measured up from the middle of the book.
    float selectedButtonHeight = 842;
    float unselectedButtonHeight = 812;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void Close();
    bool IsShown() const;
    void LoadElements();
    void SelectRarity(FormulaRarity rarity);
    FormulaRarity SelectedRarity() const { return _selectedRarity; }
    const std::vector<engine::Ref<PanelPetBookElement>>& Elements() const { return _elements; }
    // The row of `formula`'s kind, if the book shows it.
    PanelPetBookElement* ElementOf(const std::string& formulaId) const;
    bool TutorialFinished() const;

private:
    void DestroyElements();
    void PlaceTabs();

    FormulaRarity _selectedRarity = FormulaRarity::Common;
    std::vector<engine::Ref<PanelPetBookElement>> _elements;
};

}  // namespace game
