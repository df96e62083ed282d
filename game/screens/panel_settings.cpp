/*
 * Shows the settings window and passes its presses to PanelSettingsLogic. A switch press goes to
 * the logic first and then Refresh redraws from what the logic reports, so no switch state is kept
 * here. Opening and closing work on the parent of content, while the pop-in scales content itself.
 * The logic pointer may be null: the window still opens and closes, but the switches and links do
 * nothing.
 */
#include "game/screens/panel_settings.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/world/house.h"
#include "game/world/overlays/overlay_placement.h"

namespace game {
namespace {

// Every picture inside a button: white at the switch's alpha.
void Tint(engine::UIButton* button, float alpha) {
    if (!button) return;
    for (engine::UIImage* image : button->Object().GetComponentsInChildren<engine::UIImage>(true))
        image->color = {1, 1, 1, alpha};
}

}  // namespace

void PanelSettings::Awake() {
    GetScene().Services().Set<PanelSettings>(engine::MakeRef(this));
    engine::SceneObject& view = Object();
    // Parts already assigned are kept; only empty refs are looked up by path. This has to come
    // before the Connect calls, because Connect skips a button it cannot find.
    if (!content)
        if (engine::SceneObject* c = view.Find("Content")) content = c->Handle();
    auto bind = [&](engine::Ref<engine::UIButton>& b, const char* path) {
        if (!b) b = FindViewPart<engine::UIButton>(view, path);
    };
    bind(Music, "Content/Music");
    bind(Sounds, "Content/Sounds");
    bind(Vibration, "Content/Vibration");
    bind(ContactUsButton, "Content/ContactUsButton");
    bind(PrivacyPolicyButton, "Content/PrivacyPolicyButton");
    bind(CloseButton, "Content/CloseButton");
    if (!vibrationIcon) vibrationIcon = FindViewPart<engine::UIImage>(view, "Content/Vibration/Icon");
    using S = PanelSettingsLogic::Switch;
    Connect(Music, [this] {
        if (logic) logic->Press(S::Music);
        Refresh();
    });
    Connect(Sounds, [this] {
        if (logic) logic->Press(S::Sounds);
        Refresh();
    });
    Connect(Vibration, [this] {
        if (logic) logic->Press(S::Vibration);
        Refresh();
    });
    Connect(ContactUsButton, [this] {
        if (logic) logic->PressContactUs();
    });
    Connect(PrivacyPolicyButton, [this] {
        if (logic) logic->PressPrivacyPolicy();
    });
    Connect(CloseButton, [this] {
        if (logic) logic->Close();
        Hide();
    });
    // Only buttons in the list at this moment are connected; one added after Awake would not
    // toggle the window.
    for (auto& button : SettingsButtons) Connect(button, [this] { Toggle(); });
    if (engine::SceneObject* c = content.Get()) c->Parent()->SetActive(false);
}

// Keeps each button with the token of its handler, so OnDestroy can remove exactly what was added
// here.
void PanelSettings::Connect(engine::Ref<engine::UIButton>& button, std::function<void()> press) {
    if (engine::UIButton* b = button.Get()) _connections.emplace_back(button, b->onClick.Add(std::move(press)));
}

void PanelSettings::OnDestroy() {
    GetScene().Services().Clear<PanelSettings>(this);
    // The handlers capture this, so they must come off any button that outlives the panel. A
    // button that is already gone is skipped.
    for (auto& [button, token] : _connections)
        if (engine::UIButton* b = button.Get()) b->onClick.Remove(token);
}

// Visibility is read from the scene and not from the logic's own flag; without content the window
// counts as hidden.
bool PanelSettings::IsShown() const {
    const engine::SceneObject* c = content.Get();
    return c && c->Parent()->ActiveSelf();
}

void PanelSettings::Toggle() {
    // The state is read once, before the logic runs, and that reading decides between Hide and
    // Show.
    const bool shown = IsShown();
    if (logic) logic->ToggleShown();
    if (shown)
        Hide();
    else
        Show();
}

void PanelSettings::Show() {
    engine::SceneObject* c = content.Get();
    if (!c) return;
    c->Parent()->SetActive(true);
    // The switches are redrawn at each opening, since a setting may have changed while the window
    // was hidden.
    Refresh();
    if (House* house = GetScene().Services().Get<House>().Get(); house && house->IsFoodPanelOpen())
        house->CloseFoodPanel();
    // The pop-in every window of the game shares: 0 to 1.2 in 0.3 s, then back to 1.
    engine::TweenRunner& tweens = GetEngine().Tweens();
    // A pop-in still running from an earlier opening would fight over the scale, so it is stopped
    // before the scale is reset to 0.
    tweens.KillTweensOf(*c);
    c->SetLocalScale({0, 0, 1});
    tweens.Sequence().Append(tweens.Scale(*c, {1.2f, 1.2f, 1}, 0.3f)).Append(tweens.Scale(*c, {1, 1, 1}, 0.25f));
}

void PanelSettings::Hide() {
    engine::SceneObject* c = content.Get();
    if (!c) return;
    // Closing during the pop-in stops it halfway; the next Show starts again from scale 0.
    GetEngine().Tweens().KillTweensOf(*c);
    c->Parent()->SetActive(false);
}

void PanelSettings::Refresh() {
    if (!logic) return;
    using S = PanelSettingsLogic::Switch;
    Tint(Music.Get(), logic->Look(S::Music).imageAlpha);
    Tint(Sounds.Get(), logic->Look(S::Sounds).imageAlpha);
    // Vibration swaps pictures for the button and its icon, unlike the two switches above, which
    // only change alpha.
    const bool vibrates = logic->Look(S::Vibration).on;
    if (engine::UIButton* b = Vibration.Get())
        if (auto* image = b->Object().GetComponent<engine::UIImage>())
            image->image = engine::ImageKey(vibrates ? vibrationOnSprite : vibrationOffSprite);
    if (engine::UIImage* icon = vibrationIcon.Get())
        icon->image = engine::ImageKey(vibrates ? vibrationOnIconSprite : vibrationOffIconSprite);
}

}  // namespace game
