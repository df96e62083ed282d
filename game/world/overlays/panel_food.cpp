/*
 * The list's slide is driven by one number: _progress runs from 0 to 1 within the current _state,
 * and Place turns the pair into the list's height. Show and Hide only restart that number; Update
 * advances it, lets the list scroll once it is fully open, and activates just the elements of the
 * room the camera is showing. Awake registers the panel as a scene service, through which its
 * elements find it, and OnDestroy takes it out again.
 */
#include "game/world/overlays/panel_food.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_player.h"
#include "game/world/execution_order.h"
#include "game/world/food_choice.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"
#include "game/world/overlays/panel_food_element.h"

namespace game {
namespace {
// Both tables are indexed by ToInt of the food type, so their order has to match the order of that
// enum.
constexpr const char* kFoodPictures[kFoodTypeCount] = {"food_apple",    "food_cookie",       "food_burger",
                                                       "food_doughnut", "food_french_fries", "food_sushi",
                                                       "food_tomato",   "food_strawberry"};
// Element names, so that scripts can find a food by its kind.
constexpr const char* kFoodNames[kFoodTypeCount] = {"Apple",       "Cookie", "Burger", "Doughnut",
                                                    "FrenchFries", "Sushi",  "Tomato", "Strawberry"};
}  // namespace

int PanelFood::ExecutionOrder() const { return kOverlaysOrder; }

void PanelFood::Awake() {
    GetScene().Services().Set<PanelFood>(engine::MakeRef(this));
    if (!buttonFood) buttonFood = FindViewPart<engine::UIButton>(Object(), "ButtonFood");
    if (!list) list = FindViewPart<engine::RectTransform>(Object(), "List");
    if (!viewport) viewport = FindViewPart<engine::RectTransform>(Object(), "List/Viewport");
    if (!scrollRect) scrollRect = FindViewPart<engine::ScrollRect>(Object(), "List/Viewport");
    if (!collectFoodTarget)
        if (engine::SceneObject* o = Object().Find("ButtonFood")) collectFoodTarget = o->Handle();
    if (!exclamationMark)
        if (engine::SceneObject* o = Object().Find("ButtonFood/ExclamationMark")) exclamationMark = o->Handle();
    // The handler captures a bare this, so OnDestroy has to remove it by the token kept here.
    if (engine::UIButton* button = buttonFood.Get()) _clickToken = button->onClick.Add([this] { Toggle(); });
    Place();
}

void PanelFood::OnDestroy() {
    if (engine::UIButton* button = buttonFood.Get()) button->onClick.Remove(_clickToken);
    GetScene().Services().Clear<PanelFood>(this);
}

// Whatever state it was left in, an enabled panel starts out closed, without a slide.
void PanelFood::OnEnable() { HideImmedietally(); }

// Elements of different rooms share one content object and one vector; the room stored in each
// lets Update tell them apart. Calls append, so adding the same room twice would list its foods
// twice.
void PanelFood::AddFoods(House& house, FormulaRarity room, const std::vector<FoodType>& foods) {
    engine::SceneObject* content = Object().Find("List/Viewport/Content");
    if (!content) return;
    for (FoodType food : foods) {
        engine::SceneObject& view = house.CreateView("PanelFoodElement", content->Handle());
        view.SetName(kFoodNames[ToInt(food)]);
        if (engine::SceneObject* picture = view.Find("Food"))
            if (auto* image = picture->GetComponent<engine::UIImage>())
                image->image = engine::ImageKey(kFoodPictures[ToInt(food)]);
        foodElements.push_back(engine::MakeRef(&view.AddComponent<PanelFoodElement>(food, room)));
    }
}

void PanelFood::Toggle() {
    House* house = GetScene().Services().Get<House>().Get();
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    if (_state == "Show")
        Hide();
    else
        Show();
}

void PanelFood::Show() {
    // A repeated call must not reset _progress, or an open list would jump back to the start of
    // its slide.
    if (_state == "Show") return;
    _state = "Show";
    _progress = 0;
}

void PanelFood::Hide() {
    if (_state == "Hide") return;
    _state = "Hide";
    _progress = 0;
}

void PanelFood::HideImmedietally() {
    _state = "Hide";
    // A progress of 1 means the slide is over, so Place puts the list straight at kHiddenY.
    _progress = 1;
    Place();
}

bool PanelFood::IsFoodPanelOpened() const { return _state == "Show" && _progress >= 1; }

core::Vec2 PanelFood::Borders() const {
    const engine::RectTransform* v = viewport.Get();
    // Without a viewport both borders are 0, and no ad button can fit between them, so the
    // elements keep theirs hidden.
    if (!v) return {};
    const engine::Rect r = v->CanvasRect();
    return {r.Left(), r.Right()};
}

void PanelFood::Place() {
    engine::RectTransform* l = list.Get();
    if (!l) return;
    // Eased out: quick to start, gentle to arrive.
    const float t = 1 - (1 - _progress) * (1 - _progress);
    // Halfway through opening, _progress 0.5 gives t = 0.75, and the list stands at 300 + (-24 -
    // 300) * 0.75 = 57.
    const float from = _state == "Show" ? kHiddenY : kShownY, to = _state == "Show" ? kShownY : kHiddenY;
    l->anchoredPosition.y = from + (to - from) * t;
}

void PanelFood::Update() {
    // The cap is needed because Place's curve turns back beyond 1: a progress of 1.5 would give t
    // = 0.75 again.
    _progress = std::min(1.0f, _progress + GetEngine().GetClock().DeltaTime() / kSlideSeconds);
    Place();
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(IsFoodPanelOpened());

    House* house = GetScene().Services().Get<House>().Get();
    GameCamera* camera = GetScene().Services().Get<GameCamera>().Get();
    const RoomData* shown = camera ? camera->CurrentRoomData : nullptr;
    bool anyReady = false;
    for (const auto& ref : foodElements) {
        PanelFoodElement* element = ref.Get();
        if (!element) continue;
        // With no camera or no current room, no element counts as here, so the whole list is
        // switched off and the mark with it.
        const bool here = shown && element->room == shown->roomRarity;
        element->Object().SetActive(here);
        if (here && house && IsFoodReady(*house, element->foodType, GetEngine().GetClock().UtcNow())) anyReady = true;
    }
    if (engine::SceneObject* mark = exclamationMark.Get()) mark->SetActive(anyReady);
}

}  // namespace game
