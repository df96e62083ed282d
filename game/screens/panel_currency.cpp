/*
 * Keeps a balance of coins or energy on screen in step with the house's wallet and lets the player
 * top it up with a rewarded video. Counters enter a shared list in Awake and leave it in
 * OnDestroy, and the static calls reach them through that list. A refresh copies the wallet into
 * the text, at once or after a delay, while icons fly to the counter separately. The add button
 * toggles a panel holding the video button; a finished video credits the house first and refreshes
 * the counters after.
 */
#include "game/screens/panel_currency.h"

#include <algorithm>
#include <string>

#include "core/tasks/timers.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/sound_type.h"
#include "game/services/ad_policy.h"
#include "game/services/sound_player.h"
#include "game/world/execution_order.h"
#include "game/world/house.h"

namespace game {
namespace {

// The list holds bare pointers, so it stays valid only because OnDestroy takes the counter out
// again. Being a local static, it is built on first use.
std::vector<PanelCurrency*>& AllCounters() {
    static std::vector<PanelCurrency*> counters;
    return counters;
}

// A large gain would otherwise create one object per coin: 500 coins send 10 icons, 3 coins send
// 3.
constexpr int kMaxFlyingIcons = 10;
constexpr float kSlideSeconds = 0.25f;
constexpr float kAdButtonStaysSeconds = 3;

}  // namespace

const std::vector<PanelCurrency*>& PanelCurrency::Instances() { return AllCounters(); }

void PanelCurrency::Awake() {
    Connect(buttonAddCurrency, [this] { OnAddCurrencyPressed(); });
    Connect(adButton, [this] { OnAdButtonPressed(); });
    // Read before any punch has changed the scale, since Punch returns the icon to this value.
    if (engine::SceneObject* icon = currencyImage.Get()) _defaultCurrencyScale = icon->LocalScale();
    // Starts collapsed to match _adButtonShow, which is false at first.
    if (engine::SceneObject* panel = adButtonPanel.Get()) panel->SetLocalScale({0, 0, 1});
    AllCounters().push_back(this);
}

// The token is kept beside the button because OnDestroy needs both to take the handler off; the
// handlers capture this counter and must not outlive it.
void PanelCurrency::Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press) {
    if (engine::UIButton* b = button.Get()) _connections.emplace_back(button, b->onClick.Add(std::move(press)));
}

// Every show, not only the first: a counter hidden while the balance moved must not show the old one.
void PanelCurrency::OnEnable() { UpdateUI(); }

// After the house has restored the saved game, which the first show may come before.
int PanelCurrency::ExecutionOrder() const { return kOverlaysOrder; }

void PanelCurrency::Start() { UpdateUI(); }

// Icons are siblings of the counter's icon, not its children, so they are removed here explicitly.
void PanelCurrency::OnDisable() { DestroyFlyingIcons(); }

void PanelCurrency::OnDestroy() {
    DestroyFlyingIcons();
    // A button may be destroyed before the counter, so its reference is resolved again here.
    for (auto& [button, token] : _connections)
        if (engine::UIButton* b = button.Get()) b->onClick.Remove(token);
    auto& all = AllCounters();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Slides the video button back in when its time is up. It goes through the same toggle as a press,
// so the _adButtonShow test matters: a panel closed by hand after 1 second leaves the countdown
// running, and without the test its end would open the panel again.
void PanelCurrency::Update() {
    if (_adPanelDelay <= 0) return;
    _adPanelDelay -= GetEngine().GetClock().DeltaTime();
    if (_adPanelDelay < 0 && _adButtonShow) OnAddCurrencyPressed();
}

House* PanelCurrency::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

bool PanelCurrency::IsShown() const { return Object().ActiveInHierarchy(); }

// Icons that have landed stay in the list as dead references until DestroyFlyingIcons clears it,
// so the live ones are counted rather than the list's size.
int PanelCurrency::FlyingIcons() const {
    return static_cast<int>(std::count_if(_animatedObjects.begin(), _animatedObjects.end(),
                                          [](const engine::ObjectRef& o) { return static_cast<bool>(o); }));
}

// Coins show as a plain number, energy as the amount, a slash and the maximum. Without a house the
// old text stays.
void PanelCurrency::UpdateUI() {
    const House* house = GetHouse();
    if (!house) return;
    const bool coins = currencyType == CurrencyType::Coins;
    _shownAmount = coins ? house->wallet.Coins : house->wallet.Energy;
    if (engine::UIText* text = textCurrencyAmount.Get())
        text->text = coins ? std::to_string(_shownAmount)
                           : std::to_string(_shownAmount) + "/" + std::to_string(House::MaxEnergy);
}

// The delay lets the number change when the icons arrive; zero or less updates within the call,
// with no timer.
void PanelCurrency::UpdateUIDelayed(float delay) {
    if (delay <= 0) {
        UpdateUI();
        return;
    }
    // Bound to the counter: a counter destroyed meanwhile is not updated.
    GetEngine().GetTimers().After(Lifetime(), delay, [this] { UpdateUI(); });
}

void PanelCurrency::UpdateAllPanels(float delay) {
    // Walks a copy, so a counter that registers or leaves during the loop cannot invalidate the
    // iteration.
    for (PanelCurrency* counter : std::vector<PanelCurrency*>(AllCounters())) counter->UpdateUIDelayed(delay);
}

void PanelCurrency::PlayAnimations(CurrencyType type, int amount, core::Vec3 worldPos) {
    for (PanelCurrency* counter : std::vector<PanelCurrency*>(AllCounters()))
        counter->PlayAnimation(type, amount, worldPos);
}

// Sends up to ten copies of the icon from a world point to the counter. A hidden counter, another
// currency or a count of zero or less does nothing, and neither does a missing camera, canvas or
// icon rectangle. The balance is not touched here.
void PanelCurrency::PlayAnimation(CurrencyType type, int count, core::Vec3 spawnWorldPos) {
    if (!IsShown() || type != currencyType || count <= 0) return;
    engine::SceneObject* icon = currencyImage.Get();
    const auto* iconRect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    const auto* iconImage = icon ? icon->GetComponent<engine::UIImage>() : nullptr;
    const engine::Camera* camera = GetScene().MainCamera();
    const engine::Canvas* canvas = iconRect ? iconRect->GetCanvas() : nullptr;
    if (!iconRect || !camera || !canvas) return;
    const core::Vec2 from = engine::WorldToCanvas(*camera, *canvas, spawnWorldPos);
    const engine::Rect r = iconRect->CanvasRect();
    // The icon's centre: with x 100 and width 40 the flight ends at x 120.
    const core::Vec2 to{r.x + r.width / 2, r.y + r.height / 2};
    engine::TweenRunner& tweens = GetEngine().Tweens();
    const int icons = std::min(count, kMaxFlyingIcons);
    for (int i = 0; i < icons; ++i) {
        engine::SceneObject& clone = GetScene().CreateObject(icon->Name() + " flying", icon->Parent());
        auto& rect = clone.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {r.width, r.height};
        auto& image = clone.AddComponent<engine::UIImage>();
        if (iconImage) {
            image.image = iconImage->image;
            image.color = iconImage->color;
            image.shape = iconImage->shape;
        }
        // A flying icon must not take taps meant for the buttons beneath it.
        image.raycastTarget = false;
        // Placed at once, because later icons wait for their delay before they move.
        rect.SetCanvasPosition(from);
        _animatedObjects.push_back(clone.Handle());
        // The callbacks hold a reference instead of a pointer, so an icon destroyed in flight is
        // seen as gone.
        engine::ObjectRef cloneRef = clone.Handle();
        // Starts are a tenth of a second apart: icon 0 leaves at once, icon 9 after 0.9 seconds.
        tweens
            .Value(
                0, 1, 1.0f,
                [cloneRef, from, to](float t) {
                    if (engine::SceneObject* c = cloneRef.Get())
                        if (auto* cr = c->GetComponent<engine::RectTransform>())
                            cr->SetCanvasPosition(from + (to - from) * t);
                },
                Lifetime())
            .SetDelay(static_cast<float>(i) / 10.0f)
            .OnComplete([this, cloneRef, alive = Lifetime()] {
                // Checked before anything else, as Punch and GetScene both need a living counter.
                if (!alive.Alive()) return;
                Punch();
                if (engine::SceneObject* c = cloneRef.Get()) GetScene().Destroy(*c);
            });
    }
}

// The counter's icon takes what it was given with a punch and its clink: once per landing icon,
// once for a video's top-up.
void PanelCurrency::Punch() {
    if (House* house = GetHouse(); house && house->services.sounds)
        house->services.sounds->PlaySound(SoundType::SingleCoinsInterCounter);
    engine::SceneObject* icon = currencyImage.Get();
    if (!icon) return;
    engine::TweenRunner& tweens = GetEngine().Tweens();
    // Icons can land while the last punch still runs. Stopping it and restoring the scale first
    // keeps the punches from adding up.
    tweens.KillTweensOf(*icon);
    icon->SetLocalScale(_defaultCurrencyScale);
    // Copied so that the completion below needs the icon alone and not the counter.
    const core::Vec3 scale = _defaultCurrencyScale;
    engine::ObjectRef iconRef = icon->Handle();
    tweens.PunchScale(*icon, scale * 1.2f, 0.2f, 10).OnComplete([iconRef, scale] {
        if (engine::SceneObject* i = iconRef.Get()) i->SetLocalScale(scale);
    });
}

void PanelCurrency::DestroyFlyingIcons() {
    for (engine::ObjectRef& o : _animatedObjects)
        if (engine::SceneObject* c = o.Get()) GetScene().Destroy(*c);
    _animatedObjects.clear();
}

// Opens or closes the panel with the video button. The flag flips even if no panel is set, and
// opening restarts the countdown in Update.
void PanelCurrency::OnAddCurrencyPressed() {
    engine::SceneObject* panel = adButtonPanel.Get();
    engine::TweenRunner& tweens = GetEngine().Tweens();
    // A slide still running would pull the scale against the new one.
    if (panel) tweens.KillTweensOf(*panel);
    if (_adButtonShow) {
        if (panel) tweens.Scale(*panel, {0, 0, 1}, kSlideSeconds);
        _adButtonShow = false;
    } else {
        if (panel) tweens.Scale(*panel, {1, 1, 1}, kSlideSeconds);
        _adButtonShow = true;
        _adPanelDelay = kAdButtonStaysSeconds;
        // The food panel gives way when the video button slides out, not when it slides in.
        if (House* house = GetHouse(); house && house->IsFoodPanelOpen()) house->CloseFoodPanel();
    }
    if (House* house = GetHouse(); house && house->services.sounds)
        house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

void PanelCurrency::OnAdButtonPressed() {
    House* house = GetHouse();
    if (!house) return;
    if (house->services.ads) {
        const AdSource source = currencyType == CurrencyType::Energy ? AdSource::GetEnergy : AdSource::GetCoins;
        house->services.ads->ShowRewardedVideo(
            source,
            [this, alive = Lifetime()] {
                // The video can end after the counter is gone, so the reward is handled only while
                // it lives.
                if (alive.Alive()) OnAdFinished();
            },
            "", false);
    }
    if (house->services.sounds) house->services.sounds->PlaySound(SoundType::GenericMenuButton1);
}

// Pays for the watched video. The panel may have slid back by itself meanwhile, so it is closed
// only if still out, and directly, without the button sound of the toggle.
void PanelCurrency::OnAdFinished() {
    House* house = GetHouse();
    if (!house) return;
    if (_adButtonShow) {
        if (engine::SceneObject* panel = adButtonPanel.Get()) {
            GetEngine().Tweens().KillTweensOf(*panel);
            GetEngine().Tweens().Scale(*panel, {0, 0, 1}, kSlideSeconds);
        }
        _adButtonShow = false;
    }
    if (house->IsFoodPanelOpen()) house->CloseFoodPanel();
    house->AddCurrency(currencyType, adAmount, CurrencySources::rewarded_ad,
                       {CurrencyAnimationType::Pop, {}, adAmount});
    // Must follow AddCurrency, since a zero delay reads the wallet immediately.
    UpdateAllPanels(0);
    Punch();
}

}  // namespace game
