/*
 * Runs the growing screen, from dropping cells into the play area to paying for the finished egg.
 * Update refills the bottle, and SpawnCell moves a cell from it to a random place in the grow
 * area. ShowCollectAnimal then starts the presentation, ShowEgg reveals the egg after a delay, and
 * Collect or Multiply pays the reward once. Finish turns the remembered formula into an animal and
 * hides the screen. Delayed steps are timers whose ids are kept, so that Hide and OnDestroy can
 * cancel those still waiting.
 */
#include "game/lab/panel_grow.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tree.h"
#include "game/lab/grow.h"
#include "game/lab/lab_parts.h"
#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {

void PanelGrow::Bind() {
    engine::SceneObject& view = Object();
    OnButtonClick(view, "BottomBar/BottleButton", [this] {
        PlayButton();
        SpawnCell();
    });
    OnButtonClick(view, "BottomBar/SpawnAllButton", [this] { OnSpawnAllCells(); });
    OnButtonClick(view, "Presentation/Box/CollectButton", [this] { OnCollect(); });
    OnButtonClick(view, "Presentation/Box/MultiplyButton", [this] { OnMultiply(); });
    OnButtonClick(view, "Tutorial/CloseButton", [this] {
        PlayButton();
        ShowPart(Object(), "Tutorial", false);
    });
    OnButtonClick(view, "Presentation/Box/Content/RateButton", [this] {
        PlayButton();
        if (house && house->services.screens) house->services.screens->ShowRateUs();
    });
}

void PanelGrow::PlayButton() {
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

bool PanelGrow::IsOpen() const { return Object().ActiveSelf(); }
bool PanelGrow::IsPresenting() const { return PartShown(Object(), "Presentation"); }

// The pending callbacks use this object, so none may be left waiting once it is destroyed.
void PanelGrow::OnDestroy() { CancelPresentation(); }

// Schedules a step of the presentation. Ids of timers that have fired stay in the list until
// CancelPresentation empties it.
void PanelGrow::After(float seconds, std::function<void()> fn) {
    _presentation.push_back(GetEngine().GetTimers().After(Lifetime(), seconds, std::move(fn)));
}

void PanelGrow::CancelPresentation() {
    for (auto id : _presentation) GetEngine().GetTimers().Cancel(id);
    _presentation.clear();
    for (auto id : _tutorial) GetEngine().GetTimers().Cancel(id);
    _tutorial.clear();
}

void PanelGrow::Show() {
    Object().SetActive(true);
    // A missing house counts as a player without animals.
    _bottle.Open(house && house->AnimalCount() > 0);
    // Collect and Multiply do nothing while this is set, so a value left from the last egg would
    // block the next reward.
    _finishing = false;
    ShowPart(Object(), "BottomBar/SpawnAllButton", true);
    SetPartText(Object(), "Presentation/Box/BaseRewardText", std::to_string(_rewardAmount));
    // The play area is the world behind this screen: the house's own screen layers must not cover it.
    if (engine::SceneObject* houseCanvas = GetScene().Find("Canvas")) {
        // The handle is kept so that Hide can switch this same canvas on again.
        _houseCanvas = houseCanvas->Handle();
        houseCanvas->SetActive(false);
    }
    if (house) {
        house->HideHouse();
        if (house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowGrowScreen);
    }
    // Both buttons were switched off when the last reward was paid.
    for (const char* p : {"Presentation/Box/CollectButton", "Presentation/Box/MultiplyButton"})
        ShowPart(Object(), p, true);
    for (const char* p : {"Presentation/Box/GrowAnimation", "Presentation/Box/Content", "Presentation/Confetti"})
        ShowPart(Object(), p, false);
    LayOutPlayArea();
}

// The play area fills the screen between the two bars, in the world behind the screen.
void PanelGrow::LayOutPlayArea() {
    const engine::Camera* cam = GetScene().MainCamera();
    engine::SceneObject* top = Object().Find("TopBar");
    engine::SceneObject* bottom = Object().Find("BottomBar");
    auto screen = engine::PlacementOf(Object());
    auto topRect = top ? engine::PlacementOf(*top) : std::nullopt;
    auto bottomRect = bottom ? engine::PlacementOf(*bottom) : std::nullopt;
    // All or nothing: if one piece is missing, the area keeps its former bounds.
    if (!grow || !cam || !screen || !topRect || !bottomRect) return;
    const engine::Rect s = screen->ScreenRect();
    // The margin is 4% of the screen's width on all four sides: a screen 1000 wide gives 40, so
    // the area runs from 40 to 960 across.
    const float margin = s.width * 0.04f;
    const core::Vec3 a = cam->ScreenToWorld({s.x + margin, topRect->ScreenRect().Bottom() + margin});
    const core::Vec3 b = cam->ScreenToWorld({s.Right() - margin, bottomRect->ScreenRect().Top() - margin});
    // Taking the smaller and larger value of each axis keeps the bounds in order whichever way
    // screen and world y run.
    grow->area = {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    grow->bannerBottom = grow->area.top;
}

void PanelGrow::Hide() {
    // Comes first so that no waiting ShowEgg, Finish or tutorial step can act on a screen that is
    // already closed.
    CancelPresentation();
    if (engine::SceneObject* houseCanvas = _houseCanvas.Get()) houseCanvas->SetActive(true);
    if (house) house->ShowHouse();
    ShowPart(Object(), "Presentation", false);
    SetPartImage(Object(), "Presentation/Box/EggContainer", "");
    if (engine::SceneObject* t = Object().Find("Presentation/Box/Content/Wheel/WheelText"))
        GetEngine().Tweens().KillTweensOf(*t, true);
    if (house && house->services.sounds) house->services.sounds->StopSound(SoundType::NewEggGrownBgAmbLoop);
    Object().SetActive(false);
}

void PanelGrow::ShowGrowingUI() {
    ShowPart(Object(), "BottomBar/BottleButton", true);
    ShowPart(Object(), "Presentation/Box/CollectButton", false);
    ShowPart(Object(), "Presentation", false);
}

bool PanelGrow::SpawnCell() {
    // Tested before the bottle is touched, so a tap while nothing grows costs no cell.
    if (!grow || !grow->IsGrowing()) return false;
    if (!_bottle.TakeCell()) return false;
    // Inside the walls by a cell's radius: one drawn across a wall would be pushed out of the area.
    const Grow::Area& area = grow->area;
    const float r = Grow::CellRadius(0);
    core::Random& random = GetEngine().GetRandom();
    // The max keeps the range from turning inside out when the area is narrower than a cell. With
    // left 0, right 1 and a radius of 0.8, the upper end would be 0.2; it becomes 0.8, and the
    // cell starts at 0.8.
    const float x = random.Range(area.left + r, std::max(area.left + r, area.right - r));
    const float y = random.Range(area.bottom + r, std::max(area.bottom + r, area.top - r));
    grow->SpawnCell({x, y, 0});
    // Only a player without animals gets the tutorial. Testing for exactly two cells means that
    // later ones do not restart the delay.
    if (_bottle.TotalSpawnedCells() == 2 && house && house->AnimalCount() == 0) {
        for (auto id : _tutorial) GetEngine().GetTimers().Cancel(id);
        _tutorial = {GetEngine().GetTimers().After(Lifetime(), kTutorialDelay, [this] { ShowTutorial(); })};
    }
    return true;
}

void PanelGrow::ShowTutorial() {
    // The timer that led here has fired, so its id is dropped.
    _tutorial.clear();
    ShowPart(Object(), "Tutorial", true);
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::WindowPopsInOut);
}

void PanelGrow::OnSpawnAllCells() {
    PlayButton();
    if (!house || !house->services.ads) return;
    house->services.ads->ShowRewardedVideo(
        AdSource::GrowAllCells,
        [this] {
            // DropAll is called once, for the number of cells; each SpawnCell then takes its own
            // cell from the bottle. The button stays away until Show turns it on again.
            for (int i = _bottle.DropAll(); i > 0; --i) SpawnCell();
            ShowPart(Object(), "BottomBar/SpawnAllButton", false);
        },
        "", true);
}

// Expects a formula that is not null and keeps the pointer until Finish, so the formula has to
// live at least that long.
void PanelGrow::ShowCollectAnimal(const GrowFormula* formula) {
    _growFormula = formula;
    _finishing = false;
    SetPartText(Object(), "Presentation/Box/Title", "Baby " + formula->Name() + " Egg");
    SetPartImage(Object(), "Presentation/Box/EggContainer", formula->Template.egg.image);
    ShowPart(Object(), "Presentation", true);
    ShowPart(Object(), "BottomBar/BottleButton", false);
    for (const char* p : {"Presentation/Box/CollectButton", "Presentation/Box/MultiplyButton"})
        ShowPart(Object(), p, true);
    ShowPart(Object(), "Presentation/Box/Content", false);
    ShowPart(Object(), "Presentation/Box/GrowAnimation", true);
    if (engine::SceneObject* anim = Object().Find("Presentation/Box/GrowAnimation")) PopIn(*anim);
    if (house && house->services.sounds) {
        ISoundPlayer& s = *house->services.sounds;
        s.PlaySound(SoundType::CreatureCreationReplayStage1, false, 0.3f);
        s.PlaySound(SoundType::CreatureCreationReplayStage2, false, 1.15f);
        s.PlaySound(SoundType::CreatureCreationReplayStage3, false, 1.8f);
        s.PlaySound(SoundType::CreatureCreationReplayStage4, false, 2.7f);
    }
    // Until then the grow animation covers the wait; ShowEgg swaps it for the egg's content.
    After(kShowEggDelay, [this] { ShowEgg(); });
    if (AnalyticsManager* analytics = AnalyticsManager::Instance(GetScene()))
        analytics->LogCellsGrowed(formula->Name());
    if (house && house->services.ads) house->services.ads->UpdateBannerOnAction(BannerActionType::ShowCollectEgg);
}

void PanelGrow::ShowEgg() {
    ShowPart(Object(), "Presentation/Confetti", true);
    ShowPart(Object(), "Presentation/Box/GrowAnimation", false);
    ShowPart(Object(), "Presentation/Box/Content", true);
    if (engine::SceneObject* content = Object().Find("Presentation/Box/Content")) PopIn(*content);
    if (house && house->services.sounds) {
        house->services.sounds->PlaySound(SoundType::NewAnimalGrownEggAppear);
        house->services.sounds->PlaySound(SoundType::NewEggGrownBgAmbLoop, true);
    }
}

// Moves only the hand. The multiplier and its texts follow in the next Update, and the direction
// of the swing is kept.
void PanelGrow::SetWheelHand(float position) { _wheelHand = std::clamp(position, 0.0f, 1.0f); }

void PanelGrow::Update() {
    if (!IsOpen()) return;
    const float dt = GetEngine().GetClock().DeltaTime();
    _bottle.Update(dt);
    // The fill is capped at 1, as the image shows a share of the bottle.
    if (auto* fill = Object().Find("BottomBar/BottleButton/Fill"))
        if (auto* image = fill->GetComponent<engine::UIImage>()) image->fillAmount = std::min(1.0f, _bottle.Fill());
    SetPartText(Object(), "BottomBar/BottleButton/Count", std::to_string(_bottle.CellsInTheBottle()));
    const bool hasAnimals = house && house->AnimalCount() > 0;
    // For a player without animals this button and the arrow below change over together: up to one
    // spawned cell the arrow shows and the button is off, from the second on it is the reverse,
    // except that a presentation hides the arrow in any case.
    SetButtonInteractable(Object(), "BottomBar/SpawnAllButton", hasAnimals || _bottle.TotalSpawnedCells() > 1);
    ShowPart(Object(), "BottomBar/TutorialArrow", !hasAnimals && _bottle.TotalSpawnedCells() <= 1 && !IsPresenting());

    // The hand swings to and fro, and stands still while the video prompt shows; the segment
    // under it is the multiplier.
    const bool frozen = house && house->services.ads && house->services.ads->IsRewardedVideoPromptShown();
    if (!frozen) {
        _wheelHand += static_cast<float>(_wheelHandDirection) * kWheelHandSpeed * dt;
        // At either end the overshoot is cut off and the direction turned, so a long frame cannot
        // carry the hand off the wheel.
        if (_wheelHand >= 1) _wheelHand = 1, _wheelHandDirection = -1;
        if (_wheelHand <= 0) _wheelHand = 0, _wheelHandDirection = 1;
    }
    // Multipliers start at 2. With five segments, say, a hand at 0.5 gives segment 2 and a
    // multiplier of 4. A hand at exactly 1 would give segment 5, which does not exist, so the min
    // brings it back to 4 and the multiplier to 6.
    const int segment = std::min(kWheelSegments - 1, static_cast<int>(_wheelHand * kWheelSegments));
    _wheelRewardMultiplier = segment + 2;
    // The hand travels 760 units around the centre: position 0 is at -380, 0.25 at -190 and 1 at
    // 380.
    if (engine::SceneObject* hand = Object().Find("Presentation/Box/Content/Wheel/Hand"))
        if (auto* r = hand->GetComponent<engine::RectTransform>()) r->anchoredPosition.x = (_wheelHand - 0.5f) * 760;
    const std::string text = std::to_string(_rewardAmount * _wheelRewardMultiplier);
    // Compared with the last text so that the punch plays when the hand enters another segment and
    // not on every frame.
    if (text != _wheelText) {
        _wheelText = text;
        SetPartText(Object(), "Presentation/Box/Content/Wheel/WheelText", text);
        std::string times = "x";  // appended, not "x" + ...: GCC 12 warns falsely on that in release
        times += std::to_string(_wheelRewardMultiplier);
        SetPartText(Object(), "Presentation/Box/MultiplyButton/Text", times);
        if (engine::SceneObject* t = Object().Find("Presentation/Box/Content/Wheel/WheelText");
            t && t->ActiveInHierarchy()) {
            // The earlier punch is ended first; two at once would both work on the same scale.
            GetEngine().Tweens().KillTweensOf(*t, true);
            GetEngine().Tweens().PunchScale(*t, {0.2f, 0.2f, 0}, 0.115f, 10);
        }
    }
}

void PanelGrow::OnCollect() {
    PlayButton();
    // The flag lets only one of Collect and Multiply pay for an egg. The formula is needed too, as
    // Finish clears it.
    if (_finishing || !house || !_growFormula) return;
    _finishing = true;
    engine::SceneObject* button = Object().Find("Presentation/Box/CollectButton");
    house->AddCurrency(CurrencyType::Coins, _rewardAmount, CurrencySources::new_animal_grown,
                       {CurrencyAnimationType::FlyTo, button ? button->WorldPosition() : core::Vec3{}, _rewardAmount});
    for (const char* p : {"Presentation/Box/CollectButton", "Presentation/Box/MultiplyButton"})
        ShowPart(Object(), p, false);
    // The screen stays up for a moment after the coins are added, with both buttons hidden.
    After(kFinishDelay, [this] { Finish(); });
    if (house->services.ads) house->services.ads->ShowInterstitial(AdSource::CollectEgg);
}

void PanelGrow::OnMultiply() {
    PlayButton();
    if (_finishing || !house || !house->services.ads) return;
    // Stored at the press because the hand stops only while the video prompt shows; by the time
    // the reward arrives the wheel may point elsewhere.
    _selectedWheelRewardMultiplier = _wheelRewardMultiplier;
    house->services.ads->ShowRewardedVideo(
        AdSource::MultiplyEggReward,
        [this] {
            // Tested again because the callback comes later: Collect may have paid for this egg in
            // the meantime.
            if (_finishing || !house || !_growFormula) return;
            _finishing = true;
            const int amount = _rewardAmount * _selectedWheelRewardMultiplier;
            engine::SceneObject* button = Object().Find("Presentation/Box/MultiplyButton");
            house->AddCurrency(CurrencyType::Coins, amount, CurrencySources::new_animal_grown_multiply,
                               {CurrencyAnimationType::FlyTo, button ? button->WorldPosition() : core::Vec3{}, amount});
            for (const char* p : {"Presentation/Box/CollectButton", "Presentation/Box/MultiplyButton"})
                ShowPart(Object(), p, false);
            After(kFinishDelay, [this] { Finish(); });
        },
        "Watch a video to multiply reward!", false);
}

void PanelGrow::Finish() {
    // The pointer is cleared as it is taken, so a second call would add no second animal. The
    // animal is added before Hide brings the house back into view.
    const GrowFormula* formula = std::exchange(_growFormula, nullptr);
    if (house && formula) house->AddAnimal(formula, true);
    Hide();
}

void PanelGrow::ShowMergeEffect(core::Vec3 at) {
    // A burst that ends by itself: one merge's effect must not outlast it.
    if (house) house->CreateEffect("mergeCellsParticle", at, 600);
}

}  // namespace game
