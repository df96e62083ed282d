/*
 * Finds parts of a view by path and sets their visibility, text, colour, image or click handler,
 * doing nothing when the object or the component is absent. Where a helper tests for an empty
 * path, that path means the view itself; the others pass it on to Find. SetupFormulaCard builds on
 * these helpers and can be called again on the same card for another formula, since it shows or
 * hides each slot and plus sign anew.
 */
#include "game/lab/lab_parts.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {

void ShowPart(engine::SceneObject& view, std::string_view path, bool shown) {
    if (engine::SceneObject* part = view.Find(path)) part->SetActive(shown);
}

bool PartShown(const engine::SceneObject& view, std::string_view path) {
    engine::SceneObject* part = view.Find(path);
    return part && part->ActiveSelf();
}

void SetPartText(engine::SceneObject& view, std::string_view path, const std::string& text) {
    engine::SceneObject* part = path.empty() ? &view : view.Find(path);
    if (auto* t = part ? part->GetComponent<engine::UIText>() : nullptr) t->text = text;
}

void OnButtonClick(engine::SceneObject& view, std::string_view path, std::function<void()> onClick) {
    engine::SceneObject* part = path.empty() ? &view : view.Find(path);
    if (auto* b = part ? part->GetComponent<engine::UIButton>() : nullptr) b->onClick.Add(std::move(onClick));
}

void SetButtonInteractable(engine::SceneObject& view, std::string_view path, bool interactable) {
    engine::SceneObject* part = view.Find(path);
    if (auto* b = part ? part->GetComponent<engine::UIButton>() : nullptr) b->interactable = interactable;
}

void SetPartColor(engine::SceneObject& view, std::string_view path, core::Color color) {
    engine::SceneObject* part = path.empty() ? &view : view.Find(path);
    if (auto* g = part ? part->GetComponent<engine::UIGraphic>() : nullptr) g->color = color;
}

void SetPartImage(engine::SceneObject& view, std::string_view path, const std::string& image) {
    engine::SceneObject* part = path.empty() ? &view : view.Find(path);
    if (auto* i = part ? part->GetComponent<engine::UIImage>() : nullptr) {
        i->image = engine::ImageKey(image);
        // An empty name turns the part transparent. The colour is replaced on each call, so a tint
        // from SetPartColor has to come after the image.
        i->color = image.empty() ? core::Color{1, 1, 1, 0} : core::Color{1, 1, 1, 1};
    }
}

void PopIn(engine::SceneObject& body, float scale) {
    engine::TweenRunner& tweens = body.GetScene().GetEngine().Tweens();
    // A pop-in still running would go on changing the scale beside the new one, so it is stopped
    // before the scale is reset.
    tweens.KillTweensOf(body);
    body.SetLocalScale({0, 0, 1});
    tweens.Sequence()
        .Append(tweens.Scale(body, {1.2f * scale, 1.2f * scale, 1}, 0.3f))
        .Append(tweens.Scale(body, {scale, scale, 1}, 0.25f));
}

void SetupFormulaCard(engine::SceneObject& card, const GrowFormula* formula, const House& house) {
    // A null formula counts as unknown and has zero features, so the card shows the question mark
    // and no slots; `known` also guards the read through the pointer below.
    const bool known = formula && !house.GetAnimalByFormula(formula).empty();
    ShowPart(card, "QuestionMark", !known);
    ShowPart(card, "NewSticker", !known);
    SetPartImage(card, "AnimalIcon", known ? formula->Template.baby.image : "");
    const std::size_t features = formula ? formula->FormulaElements.size() : 0;
    if (auto* r = card.GetComponent<engine::RectTransform>()) {
        auto* width = card.GetComponent<FormulaCardWidth>();
        if (!width) {
            width = &card.AddComponent<FormulaCardWidth>();
            width->authored = r->sizeDelta.x;
        }
        // The width is computed from the kept one, not from the current one: a card authored at
        // 300 goes to 400 for four features and back to 300 for two, however often it is reused.
        r->sizeDelta.x = width->authored + (features >= 4 ? FormulaCardWidth::kWideExtra : 0);
    }
    // The slots and plus signs stand centred under the animal, however many features there are.
    auto* first = card.Find("Slot0") ? card.Find("Slot0")->GetComponent<engine::RectTransform>() : nullptr;
    auto* second = card.Find("Slot1") ? card.Find("Slot1")->GetComponent<engine::RectTransform>() : nullptr;
    // Moving the slots keeps their spacing, so a later call measures the same step. It is 0 when
    // either slot is missing, and then nothing is moved.
    const float step = first && second ? second->anchoredPosition.x - first->anchoredPosition.x : 0;
    // With three features the middle is 1: slots stand at -1, 0 and 1 steps, plus signs at -0.5
    // and 0.5.
    const float middle = (static_cast<float>(features) - 1) / 2;
    auto place = [&](const std::string& path, float at) {
        if (engine::SceneObject* o = card.Find(path))
            if (auto* r = o->GetComponent<engine::RectTransform>()) r->anchoredPosition.x = (at - middle) * step;
    };
    for (std::size_t i = 0; i < 4 && step != 0; ++i) place("Slot" + std::to_string(i), static_cast<float>(i));
    for (std::size_t j = 0; j < 3 && step != 0; ++j) place("Plus" + std::to_string(j), static_cast<float>(j) + 0.5f);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string slot = "Slot" + std::to_string(i);
        ShowPart(card, slot, i < features);
        if (i < features && house.allFormulasContainer) {
            FormulaElementIcon icon = house.allFormulasContainer->GetElementIcon(formula->FormulaElements[i]);
            SetPartImage(card, slot, icon.Icon);
        }
    }
    for (std::size_t j = 0; j < 3; ++j) ShowPart(card, "Plus" + std::to_string(j), j + 1 < features);
}

}  // namespace game
