#pragma once
#include "game/screens/screen_panel.h"

namespace engine {
class UIText;
}

namespace game {

class PanelPetBook;
class PanelPetBookElement;
struct GrowFormula;

// The offer for a kind's second animal: grow it in the laboratory, or get it now for a video.
class PanelPetBookSecondAnimal : public ScreenPanel {
public:
    engine::ObjectRef content, animalIconParent;
    engine::Ref<engine::UIButton> growAnotherButton, get1NowButton, closeButton;
    engine::Ref<engine::UIText> petCountText;

    void Awake() override;
    void OnDisable() override;

    void Show(PanelPetBook& book, PanelPetBookElement& row);
    void Close();
    bool IsShown() const;
    const GrowFormula* Formula() const { return _formula; }

    void GrowAnother();
    void GetOneNow();

private:
    engine::Ref<PanelPetBook> _book;
    engine::Ref<PanelPetBookElement> _row;
    const GrowFormula* _formula = nullptr;
    engine::ObjectRef _preview;
};

}  // namespace game
