/*
 * A food's picture is in one of three states: resting in its element, dragged, or gliding home.
 * Pressing lifts it out to the root canvas, holding moves it, and letting go tries to feed an
 * animal; PutBack then returns it at once or starts a glide, which Update advances through
 * GlideHome until Rejoin hangs it under the element again. _dragging and _gliding are never both
 * set, and while either is, the picture is not a child of the element, so disabling and destroying
 * have to deal with it separately.
 */
#include "game/world/overlays/panel_food_element.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "game/services/ad_policy.h"
#include "game/services/sound_player.h"
#include "game/world/developed_stage.h"
#include "game/world/execution_order.h"
#include "game/world/food_choice.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"
#include "game/world/overlays/panel_food.h"

namespace game {
namespace {

engine::RectTransform* RectOf(const engine::Ref<engine::UIImage>& image) {
    return image ? image->Object().GetComponent<engine::RectTransform>() : nullptr;
}

core::Vec2 Centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

// One past the panel's own order, as Update here reads the open state and borders that the panel's
// Update changes.
int PanelFoodElement::ExecutionOrder() const { return kOverlaysOrder + 1; }

void PanelFoodElement::Awake() {
    if (!foodItemBg) foodItemBg = FindViewPart<engine::UIImage>(Object(), "Bg");
    if (!foodItem) foodItem = FindViewPart<engine::UIImage>(Object(), "Food");
    if (!percentText) percentText = FindViewPart<engine::UIText>(Object(), "Percent");
    if (!adButton) adButton = FindViewPart<engine::UIButton>(Object(), "AdButton");
    if (engine::UIButton* button = adButton.Get()) _adToken = button->onClick.Add([this] { OnAdButton(); });
    _home = Object().Handle();
}

void PanelFoodElement::OnDestroy() {
    if (engine::UIButton* button = adButton.Get()) button->onClick.Remove(_adToken);
    // A picture being dragged or gliding back lives outside the element: it goes with it.
    if ((_dragging || _gliding) && foodItem) GetScene().Destroy(foodItem->Object());
}

PanelFood* PanelFoodElement::Panel() const { return GetScene().Services().Get<PanelFood>().Get(); }

float PanelFoodElement::Readiness() const {
    const House* house = GetScene().Services().Get<House>().Get();
    // Without a house the food counts as ready; a drag then finds no animal, and the picture
    // glides back.
    return house ? FoodReadiness(*house, foodType, GetEngine().GetClock().UtcNow()) : 1;
}

void PanelFoodElement::Update() {
    const float fill = Readiness();
    if (engine::UIImage* image = foodItem.Get()) image->fillAmount = std::min(fill, 1.0f);
    PanelFood* panel = Panel();
    engine::SceneObject* ad = adButton ? &adButton->Object() : nullptr;
    if (fill < 1) {
        // The percent is cut off, not rounded, so a food still growing at 0.999 reads 99% and not
        // 100%.
        if (engine::UIText* text = percentText.Get())
            text->text = std::to_string(static_cast<int>(std::trunc(fill * 100))) + "%";
        bool showAd = false;
        if (ad) {
            if (auto* rect = ad->GetComponent<engine::RectTransform>()) {
                rect->anchoredPosition = adButtonPos;
                const engine::Rect r = rect->CanvasRect();
                const core::Vec2 borders = panel ? panel->Borders() : core::Vec2{};
                // Both edges must lie strictly inside the visible list, so a button scrolled
                // partly out is hidden whole. The rect is read after the position is set, or it
                // would describe the old place.
                showAd = panel && panel->IsFoodPanelOpened() && r.Left() > borders.x && r.Right() < borders.y;
            }
            ad->SetActive(showAd);
        }
    } else {
        if (engine::UIText* text = percentText.Get()) text->text.clear();
        if (ad) ad->SetActive(false);
    }
    if (_dragging) return;
    // A frame of 0.02 s covers 0.1 of the remaining way. The clamp makes a frame longer than 0.2 s
    // land on the target instead of passing it.
    const float ease = core::Clamp01(kReturnRate * GetEngine().GetClock().DeltaTime());
    if (_gliding) {
        GlideHome(ease);
        return;
    }
    // At rest this eases any leftover offset to zero, which finishes the last stretch after
    // Rejoin(false).
    if (engine::RectTransform* rect = RectOf(foodItem)) rect->anchoredPosition = rect->anchoredPosition * (1 - ease);
}

core::Vec2 PanelFoodElement::PlaceOnCanvas() const {
    const engine::SceneObject* home = _home.Get();
    const engine::RectTransform* rect = home ? home->GetComponent<engine::RectTransform>() : nullptr;
    // Measured from the element anew at each call, so a glide heads for the right place even while
    // the list scrolls.
    return rect ? Centre(rect->CanvasRect()) + _placeFromHome : core::Vec2{};
}

void PanelFoodElement::GlideHome(float ease) {
    engine::RectTransform* rect = RectOf(foodItem);
    if (!rect) return;
    const core::Vec2 at = Centre(rect->CanvasRect());
    const core::Vec2 to = at + (PlaceOnCanvas() - at) * ease;
    rect->SetCanvasPosition(to);
    // Above the list until it is nearly home, so the list's edge does not cut it off on the way.
    const core::Vec2 left = PlaceOnCanvas() - to;
    // Squared lengths are compared, which spares a square root: a remainder of (2, 2) gives 8,
    // under 9, and the picture rejoins.
    if (left.x * left.x + left.y * left.y < kClipAgainWithin * kClipAgainWithin) Rejoin(false);
}

void PanelFoodElement::Rejoin(bool atItsPlace) {
    _gliding = false;
    engine::RectTransform* rect = RectOf(foodItem);
    engine::SceneObject* home = _home.Get();
    if (!rect || !home) return;
    // Read before SetParent, because the new parent changes what the picture's position is
    // measured from; SetCanvasPosition below then keeps it from jumping.
    const core::Vec2 where = Centre(rect->CanvasRect());
    rect->Object().SetParent(home);
    // Restores its old rank among the element's children, and with it the drawing order.
    rect->Object().SetSiblingIndex(_siblingIndex);
    if (atItsPlace)
        rect->anchoredPosition = {};
    else
        rect->SetCanvasPosition(where);
}

void PanelFoodElement::OnDisable() {
    // No glide here, since it would need Update to carry it on while the element is disabled.
    PutBack(false);
    if (adButton) adButton->Object().SetActive(false);
}

core::Vec3 PanelFoodElement::FoodWorldPosition() const {
    const engine::RectTransform* rect = RectOf(foodItem);
    const engine::Camera* camera = GetScene().MainCamera();
    const engine::Canvas* canvas = rect ? engine::RootCanvasOf(rect->Object()) : nullptr;
    if (!camera || !canvas) return {};
    return engine::CanvasToWorld(*camera, *canvas, Centre(rect->CanvasRect()));
}

void PanelFoodElement::OnPointerDown(const engine::UIPointerEvent& e) {
    engine::RectTransform* rect = RectOf(foodItem);
    PanelFood* panel = Panel();
    engine::Canvas* canvas = rect ? engine::RootCanvasOf(rect->Object()) : nullptr;
    // A food still growing cannot be lifted, and a second press while the picture is held is
    // ignored.
    if (!rect || !canvas || _dragging || Readiness() < 1) return;
    // Out of the list and in front of everything, so the list neither clips nor covers it.
    const core::Vec2 centre = Centre(rect->CanvasRect());
    // A picture caught in mid-glide already hangs on the canvas. Its sibling index and place were
    // saved at the first lift, and saving them again would record its spot on the canvas instead.
    if (!_gliding) {
        _siblingIndex = rect->Object().SiblingIndex();
        // Subtracting anchoredPosition leaves out an offset that is still easing away: centre 212,
        // offset 2 and home centre 200 record a place of 10.
        if (const auto* home = _home ? _home->GetComponent<engine::RectTransform>() : nullptr)
            _placeFromHome = centre - rect->anchoredPosition - Centre(home->CanvasRect());
        rect->Object().SetParent(&canvas->Object());
        rect->SetCanvasPosition(centre);
    }
    _gliding = false;
    // Pointer positions are divided by the scale factor to get canvas pixels. At scale 2 a press
    // at 300 is 150 on the canvas; with the centre at 140 the offset is 10, and OnPointerHeld
    // subtracts it so the picture does not jump to the finger.
    _offset = e.position * (1 / canvas->ScaleFactor()) - centre;
    _dragging = true;
    if (panel) panel->Selected = engine::MakeRef(this);
}

void PanelFoodElement::OnPointerHeld(const engine::UIPointerEvent& e) {
    engine::RectTransform* rect = RectOf(foodItem);
    engine::Canvas* canvas = rect ? engine::RootCanvasOf(rect->Object()) : nullptr;
    if (!_dragging || !canvas) return;
    rect->SetCanvasPosition(e.position * (1 / canvas->ScaleFactor()) - _offset);
}

void PanelFoodElement::OnPointerUp(const engine::UIPointerEvent&) {
    if (!_dragging) return;
    // The drop point has to be read before PutBack, which may move the picture home at once.
    const core::Vec3 at = FoodWorldPosition();
    House* house = GetScene().Services().Get<House>().Get();
    DevelopedStage* animal = house ? ChooseAnimalForFood(*house, {at.x, at.y}) : nullptr;
    const bool eaten = animal && FeedWithFood(*house, foodType, *animal, GetEngine().GetClock().UtcNow());
    // Eaten, it is back in its place at once; refused, it glides back from where it was let go.
    PutBack(!eaten);
}

void PanelFoodElement::PutBack(bool glide) {
    // OnDisable also comes here for foods nobody is dragging, so the selection is cleared only if
    // it is this element, and another food's drag is left alone.
    if (PanelFood* panel = Panel(); panel && panel->Selected.Get() == this) panel->Selected = {};
    if (!_dragging && !_gliding) return;
    _dragging = false;
    if (glide)
        _gliding = true;
    else
        Rejoin(true);
}

void PanelFoodElement::OnAdButton() {
    House* house = GetScene().Services().Get<House>().Get();
    if (!house) return;
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
    if (!house->services.ads) return;
    // The callback may run after the element is gone, so it holds a Ref and looks up both element
    // and house afresh instead of capturing this.
    engine::Ref<PanelFoodElement> self = engine::MakeRef(this);
    house->services.ads->ShowRewardedVideo(
        AdSource::SpeedUpFood,
        [self] {
            PanelFoodElement* element = self.Get();
            House* h = element ? element->GetScene().Services().Get<House>().Get() : nullptr;
            if (h)
                h->Foods[static_cast<std::size_t>(ToInt(element->foodType))] = element->GetEngine().GetClock().UtcNow();
        },
        {}, true);
}

}  // namespace game
