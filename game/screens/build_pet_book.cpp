/*
 * Creates the four pet book views under the house screen, adds a panel component to each and fills
 * the component's references by looking up paths inside its own view. The three dialogs are bound
 * before the book, because the book takes references to their components. The currency prompt and
 * the message box belong to the caller: here they are only linked to the panels that use them and
 * moved in front of the new views.
 */
#include "game/screens/build_pet_book.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/panel_message_box.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_collect.h"
#include "game/screens/panel_pet_book_merge.h"
#include "game/screens/panel_pet_book_second_animal.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {
namespace {

// A path that is not in the view gives an empty ref instead of a failure, so code that reads such
// a field has to test it first.
engine::ObjectRef PartOf(engine::SceneObject& view, const char* path) {
    engine::SceneObject* o = view.Find(path);
    return o ? o->Handle() : engine::ObjectRef();
}

engine::Ref<engine::UIButton> ButtonOf(engine::SceneObject& view, const char* path) {
    return FindViewPart<engine::UIButton>(view, path);
}

}  // namespace

PanelPetBook& BuildPetBook(House& house, engine::SceneObject& panelHouse, PanelNotEnoughCurrency& notEnoughCurrency,
                           PanelMessageBox& messageBox) {
    // The book comes first among the four, so its dialogs, created after it, lie over it.
    engine::SceneObject& bookView = house.CreateView("PanelPetBook", panelHouse.Handle());
    engine::SceneObject& secondView = house.CreateView("PanelPetBookSecondAnimal", panelHouse.Handle());
    engine::SceneObject& mergeView = house.CreateView("PanelPetBookMerge", panelHouse.Handle());
    engine::SceneObject& collectView = house.CreateView("PanelPetBookCollect", panelHouse.Handle());

    auto& second = secondView.AddComponent<PanelPetBookSecondAnimal>();
    second.content = PartOf(secondView, "Content");
    second.animalIconParent = PartOf(secondView, "Content/AnimalIcon");
    second.petCountText = FindViewPart<engine::UIText>(secondView, "Content/Count");
    second.growAnotherButton = ButtonOf(secondView, "Content/GrowAnotherButton");
    second.get1NowButton = ButtonOf(secondView, "Content/Get1NowButton");
    second.closeButton = ButtonOf(secondView, "Content/CloseButton");

    auto& merge = mergeView.AddComponent<PanelPetBookMerge>();
    merge.content = PartOf(mergeView, "Content");
    merge.animalIconParent = PartOf(mergeView, "Content/AnimalIcon");
    merge.mergeButton = ButtonOf(mergeView, "Content/MergeButton");
    merge.cancelButton = ButtonOf(mergeView, "Content/CancelButton");
    merge.closeButton = ButtonOf(mergeView, "Content/CloseButton");
    // The merge dialog holds the currency prompt itself, while the message box is given to the
    // book.
    merge.panelNotEnoughCurrency = engine::MakeRef(&notEnoughCurrency);

    auto& collect = collectView.AddComponent<PanelPetBookCollect>();
    collect.content = PartOf(collectView, "Content");
    collect.animalIconParent = PartOf(collectView, "Content/AnimalIcon");
    collect.claimButton = ButtonOf(collectView, "Content/ClaimButton");
    collect.closeButton = ButtonOf(collectView, "Content/CloseButton");
    collect.rays = FindViewPart<engine::UIImage>(collectView, "Rays");
    collect.rays2 = FindViewPart<engine::UIImage>(collectView, "Rays2");
    collect.confettiParticle = PartOf(collectView, "Confetti");

    auto& book = bookView.AddComponent<PanelPetBook>();
    book.content = PartOf(bookView, "Content");
    book.elementParent = PartOf(bookView, "Content/Rows");
    book.commonButton = ButtonOf(bookView, "Content/CommonTab");
    book.rareButton = ButtonOf(bookView, "Content/RareTab");
    book.legendaryButton = ButtonOf(bookView, "Content/LegendaryTab");
    book.closeButton = ButtonOf(bookView, "Content/CloseButton");
    book.panelPetBookSecondAnimal = engine::MakeRef(&second);
    book.panelPetBookMerge = engine::MakeRef(&merge);
    book.panelPetBookCollect = engine::MakeRef(&collect);
    book.panelMessageBox = engine::MakeRef(&messageBox);

    // The prompts these open lie over them.
    notEnoughCurrency.Object().SetAsLastSibling();
    // Both prompts existed before the views above, which would otherwise cover them. The message
    // box is moved second, so it also ends up over the currency prompt.
    messageBox.Object().SetAsLastSibling();
    // The book's tutorial arrow is still unset at this point. The caller owns that object and
    // fills the field in.
    return book;
}

}  // namespace game
