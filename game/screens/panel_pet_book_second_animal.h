#pragma once
#include "game/screens/pet_book_row_dialog.h"

namespace engine {
class UIText;
}

namespace game {

class PanelPetBook;
class PanelPetBookElement;

// The offer for a kind's second animal: grow it in the laboratory, or get it now for a video.
class PanelPetBookSecondAnimal : public PetBookRowDialog {
public:
    engine::Ref<engine::UIButton> growAnotherButton, get1NowButton, closeButton;
    engine::Ref<engine::UIText> petCountText;

    void Awake() override;

    void Show(PanelPetBook& book, PanelPetBookElement& row);

    void GrowAnother();
    void GetOneNow();
};

}  // namespace game
