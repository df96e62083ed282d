/*
 * Shows the adult made by a merge, with a preview that swells and settles, two sets of rays and
 * confetti. Show remembers the book and the animal and starts the effects, Update drives the rays
 * by frame time, and OnDisable removes the preview and stops the confetti however the panel gets
 * hidden. Both buttons point the camera at the animal before closing; the claim button also closes
 * the book underneath.
 */
#include "game/screens/panel_pet_book_collect.h"

#include "engine/effects/particle_effect.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tree.h"
#include "game/screens/animal_preview.h"
#include "game/screens/panel_pet_book.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"

namespace game {
namespace {

// The preview grows to 3.6 in 0.3 s, then shrinks to its resting 3 in 0.25 s, so the whole
// entrance takes 0.55 s.
constexpr float kPreviewOvershoot = 3.6f;
constexpr float kPreviewScale = 3;

core::Color Blend(const core::Color& a, const core::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void PanelPetBookCollect::Awake() {
    Connect(closeButton, [this] { CloseAndAim(); });
    Connect(claimButton, [this] {
        CloseAndAim();
        if (PanelPetBook* book = _book.Get()) book->Close();
    });
    // The rays' authored colour stays the base that each colour swing starts from and returns to.
    if (const engine::UIImage* r = rays.Get()) _currentColor = r->color;
    _targetColor = RandomColor();
    Object().SetActive(false);
}

core::Color PanelPetBookCollect::RandomColor() {
    // Cosmetic: the game's own random sequence stays as scripts expect it.
    core::Random& random = GetEngine().CosmeticRandom();
    const float r = random.Value(), g = random.Value(), b = random.Value();
    return {r, g, b, 1};
}

void PanelPetBookCollect::Update() {
    _colorProgress += GetEngine().GetClock().DeltaTime() * _rate;
    // The wave is back at about 0 here and the rays show the base colour, so a new target can be
    // chosen without a visible jump.
    if (_colorProgress >= 1) {
        _colorProgress = 0;
        _targetColor = RandomColor();
    }
    // There and back once per unit: 0 -> 1 -> 0.
    const float wave = _colorProgress < 0.5f ? 2 * _colorProgress : 2 - 2 * _colorProgress;
    // At progress 0.25 the wave is 0.5, halfway to the target; at 0.5 it is 1, and at 0.75 it is
    // 0.5 again on the way back.
    if (engine::UIImage* r = rays.Get()) r->color = Blend(_currentColor, _targetColor, wave);
    const float turn = kRaysDegreesPerSecond * GetEngine().GetClock().DeltaTime();
    // The two images turn against each other: a 0.1 s frame takes 3 from one and adds 3 to the
    // other.
    if (engine::UIImage* r = rays.Get()) r->Object().Local().rotation -= turn;
    if (engine::UIImage* r = rays2.Get()) r->Object().Local().rotation += turn;
}

void PanelPetBookCollect::Show(PanelPetBook& book, GrowingAnimal& mergedAnimal) {
    _book = engine::MakeRef(&book);
    _mergedAnimal = engine::MakeRef(&mergedAnimal);
    Object().SetActive(true);
    engine::SceneObject* parent = animalIconParent.Get();
    // A second Show while the panel is open keeps the existing preview instead of stacking another
    // on it.
    if (parent && mergedAnimal.Formula && !_preview) {
        _preview = CreateAnimalPreview(*parent, *mergedAnimal.Formula, PreviewLook::Adult, 0, &mergedAnimal, "Idle");
        engine::TweenRunner& tweens = GetEngine().Tweens();
        // Driven by the preview's own tweens: they end with it, whichever goes first.
        tweens.Sequence()
            .Append(tweens.Scale(*_preview.Get(), {kPreviewOvershoot, kPreviewOvershoot, 1}, 0.3f))
            .Append(tweens.Scale(*_preview.Get(), {kPreviewScale, kPreviewScale, 1}, 0.25f));
    }
    if (engine::SceneObject* confetti = confettiParticle.Get()) {
        // A screen effect sits at screen pixels: over the middle of the card.
        if (auto placement = content ? engine::PlacementOf(*content.Get()) : std::nullopt) {
            const core::Vec2 middle = placement->ScreenRect().Center();
            confetti->SetWorldPosition({middle.x, middle.y, 0});
        }
        confetti->SetActive(true);
        for (engine::ParticleEffect* effect : confetti->GetComponentsInChildren<engine::ParticleEffect>(true))
            effect->Play();
    }
}

void PanelPetBookCollect::CloseAndAim() {
    ButtonSound();
    // The animal is held by reference and may have gone; the camera then stays where it is.
    if (GameCamera* camera = GetScene().Services().Get<GameCamera>().Get())
        if (const GrowingAnimal* animal = _mergedAnimal.Get()) camera->SetTargetPos(animal->Object().WorldPosition());
    Close();
}

void PanelPetBookCollect::Close() { Object().SetActive(false); }

bool PanelPetBookCollect::IsShown() const { return Object().ActiveInHierarchy(); }

void PanelPetBookCollect::OnDisable() {
    if (engine::SceneObject* p = _preview.Get()) {
        // Tweens are stopped before their target is destroyed, and the reference is reset so the
        // next Show builds a new preview.
        GetEngine().Tweens().KillTweensOf(*p);
        GetScene().Destroy(*p);
    }
    _preview.Reset();
    if (engine::SceneObject* confetti = confettiParticle.Get()) {
        for (engine::ParticleEffect* effect : confetti->GetComponentsInChildren<engine::ParticleEffect>(true))
            effect->Stop(true);
        confetti->SetActive(false);
    }
}

}  // namespace game
