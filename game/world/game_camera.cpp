/*
 * Moves the view within one room of the house. Update does nothing while paused or during a room
 * change, glides towards a set target, or eases the camera to _currentPos, which a pan or a drag
 * near the screen's edge moves. A jump or a glide therefore writes _currentPos too, or the easing
 * would pull the view back. A faded room change goes to black, swaps the room and fades in, with
 * _fadeRun telling an outdated fade from the latest.
 */
#include "game/world/game_camera.h"

#include "core/tasks/timers.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "game/world/execution_order.h"
#include "game/world/house.h"
#include "game/world/house_input.h"
#include "game/world/overlays/panel_food.h"
#include "game/world/overlays/panel_food_element.h"

namespace game {

int GameCamera::ExecutionOrder() const { return kCameraOrder; }

void GameCamera::Awake() {
    // Registered before the camera check, so other components find this one even when no camera is
    // set.
    GetScene().Services().Set<GameCamera>(engine::MakeRef(this));
    if (!camera) return;
    _originalPosition = CameraObject().WorldPosition();
    _currentPos = _originalPosition;
    // Half the view's width, by which ComputeLimits insets the room's borders.
    _camWidth = camera->HalfWidth();
    SetFade(0);
}

void GameCamera::Start() {
    float aspect = GetEngine().GetScreen().Aspect();
    // A screen twice as wide for its height as the reference gives k = 0.5: the edge zones shrink
    // from 0.2 to 0.1 of the width and both speeds double. The fields are scaled in place, so this
    // must run only once.
    float k = kReferenceAspect / aspect;
    _animalDragBorders *= k;
    _cameraMoveSpeed /= k;
    _animalDragSpeed /= k;
}

void GameCamera::OnDestroy() { GetScene().Services().Clear<GameCamera>(this); }

House* GameCamera::GetHouse() const { return GetScene().Services().Get<House>().Get(); }

HouseInput* GameCamera::Input() const { return GetScene().Services().Get<HouseInput>().Get(); }

void GameCamera::SetFade(float alpha) {
    if (auto* f = screenFade.Get()) {
        ++_fadeRun;  // ends a fade under way
        f->color.a = alpha;
        f->raycastTarget = _isFading;
        f->Object().SetActive(alpha > 0 || _isFading);
    }
}

void GameCamera::FadeTo(float alpha, float seconds) {
    auto* f = screenFade.Get();
    if (!f) return;
    // Taking a new number retires the fade before it: its steps see another _fadeRun and return,
    // so two tweens do not fight over the alpha.
    const int run = ++_fadeRun;
    f->raycastTarget = _isFading;
    f->Object().SetActive(true);
    engine::Ref<engine::UIImage> fade = screenFade;
    engine::Ref<GameCamera> self = engine::MakeRef(this);
    GetEngine()
        .Tweens()
        .Value(
            f->color.a, alpha, seconds,
            [fade, self, run](float a) {
                engine::UIImage* image = fade.Get();
                GameCamera* owner = self.Get();
                if (!image || !owner || owner->_fadeRun != run) return;
                image->color.a = a;
            },
            Lifetime())
        .OnComplete([fade, self, run, alpha] {
            engine::UIImage* image = fade.Get();
            GameCamera* owner = self.Get();
            // A transparent fade draws nothing and is put away.
            if (image && owner && owner->_fadeRun == run && alpha <= 0 && !owner->_isFading)
                image->Object().SetActive(false);
        });
}

void GameCamera::ComputeLimits() {
    if (!CurrentRoomData) return;
    // With borders at 0 and 20 and a half width of 3, the camera's centre stays within 3 to 17,
    // which keeps the view's edges inside the borders.
    _cameraPosMin = CurrentRoomData->cameraBorderLeft + core::Vec3{_camWidth, 0, 0};
    _cameraPosMax = CurrentRoomData->cameraBorderRight - core::Vec3{_camWidth, 0, 0};
}

core::Vec3 GameCamera::ClampTargetPos(core::Vec3 p) const {
    // A room narrower than the view pins the camera to the left limit.
    if (p.x > _cameraPosMax.x) p.x = _cameraPosMax.x;
    // Checked last so that the left limit wins: with limits 5 and 4, an x of 9 becomes 4 and then
    // 5.
    if (p.x < _cameraPosMin.x) p.x = _cameraPosMin.x;
    return p;
}

void GameCamera::ClampCamera() {
    if (!camera) return;
    CameraObject().SetWorldPosition(ClampTargetPos(CameraObject().WorldPosition()));
}

void GameCamera::SetRoom(FormulaRarity room, bool fade) {
    House* house = GetHouse();
    const RoomData* data = house ? house->GetRoomData(room) : nullptr;
    // Rooms are compared by address, so asking again for the current room does nothing, even while
    // its fade runs.
    if (!data || data == CurrentRoomData || !camera) return;
    core::Vec3 previous = CameraObject().WorldPosition();
    CurrentRoomData = data;
    // A glide or pan aimed into the old room could never end inside the new one's limits.
    _targetPos.reset();
    _isDragging = false;
    // Set before FadeTo, which copies it into raycastTarget; it also holds Update still until the
    // new room is in place.
    _isFading = true;
    if (auto* f = screenFade.Get()) f->raycastTarget = true;
    if (!fade) {
        core::Vec3 c = data->roomCenter;
        CameraObject().SetWorldPosition({c.x, c.y, previous.z});
        ComputeLimits();
        ClampCamera();
        _currentPos = CameraObject().WorldPosition();
        // Must be cleared before SetFade(0), which would otherwise leave the black image active
        // and taking touches.
        _isFading = false;
        SetFade(0);
        return;
    }
    FadeTo(1, kFadeSeconds);
    // The swap waits for full black. It hangs on a timer and not on the fade's end, so the room
    // changes even without a screenFade image.
    GetEngine().GetTimers().After(Lifetime(), kFadeSeconds, [this, previous] { FadeIn(previous); });
}

void GameCamera::FadeIn(core::Vec3 previous) {
    ComputeLimits();
    // The view enters from the side it came from, at the room's own height; the camera keeps its
    // depth, as a change without a fade does.
    core::Vec3 p{CurrentRoomData->roomCenter.x > previous.x ? _cameraPosMin.x : _cameraPosMax.x,
                 CurrentRoomData->roomCenter.y, CameraObject().WorldPosition().z};
    // Coming from x 0 to a room centred at 20, the view starts at the left limit; coming from 40,
    // at the right one.
    CameraObject().SetWorldPosition(p);
    ClampCamera();
    _currentPos = CameraObject().WorldPosition();
    _isFading = false;
    FadeTo(0, kFadeSeconds);  // it stops taking touches at once
}

void GameCamera::SetTargetPos(core::Vec3 position) {
    // Clamped here because ClampCamera would hold the glide short of a goal outside the limits.
    _targetPos = ClampTargetPos(position);
    _currentPos = *_targetPos;
}

void GameCamera::TeleportCameraTo(core::Vec3 position) {
    if (!camera) return;
    core::Vec3 p = CameraObject().WorldPosition();
    p.x = position.x;
    CameraObject().SetWorldPosition(p);
    ClampCamera();
    _currentPos = CameraObject().WorldPosition();
}

void GameCamera::PauseCamera() {
    // A second pause would save the parked position over the real one, and resuming could not
    // return to it.
    if (_paused || !camera) return;
    _savedPosition = CameraObject().WorldPosition();
    CameraObject().SetWorldPosition(_originalPosition);
    _paused = true;
    _isDragging = false;
}

void GameCamera::ResumeCamera() {
    if (!_paused || !camera) return;
    CameraObject().SetWorldPosition(_savedPosition);
    _paused = false;
}

void GameCamera::Update() {
    if (_paused || _isFading || !camera) return;
    engine::Engine& eng = GetEngine();
    float dt = eng.GetClock().DeltaTime();
    engine::SceneObject& cam = CameraObject();

    if (IsMovingToTarget()) {
        if (HouseInput* houseInput = Input()) houseInput->DropSelection(false);
        core::Vec3 now = cam.WorldPosition();
        core::Vec3 target{_targetPos->x, now.y, now.z};
        // Each frame covers a share of the way left, 8% at 0.02 s, so the glide slows down and
        // would not quite arrive; the snap below 0.025 ends it.
        core::Vec3 next = core::Lerp(now, target, core::Clamp01(4 * dt));
        if (core::Distance(next, target) < 0.025f) {
            next = target;
            _targetPos.reset();
        }
        cam.SetWorldPosition(next);
        ClampCamera();
        _currentPos = cam.WorldPosition();
        _isDragging = false;
        return;
    }

    const engine::PointerInput& input = eng.Input();
    HouseInput* houseInput = Input();
    ISelectable* selected = houseInput ? houseInput->Selected() : nullptr;
    PanelFood* foodPanel = GetScene().Services().Get<PanelFood>().Get();
    const PanelFoodElement* food = foodPanel ? foodPanel->Selected.Get() : nullptr;
    // A press made with something selected or a food chosen belongs to that drag, so it starts no
    // pan.
    if (!_isDragging && input.Pressed() && !input.IsPointerOverUI() && !selected && !food) {
        _isDragging = true;
        _startDragPos = camera->ScreenToWorld(input.Position()).x;
        _startCamPos = cam.WorldPosition();
    }
    if (!_isDragging && input.Held() && (selected || food)) {
        const core::Vec3 dragged = selected ? selected->GetTransform().WorldPosition() : food->FoodWorldPosition();
        float v = camera->WorldToViewport(dragged).x;
        // At the reference ratio the right zone starts at 0.8: an object at 0.9 moves the goal by
        // 0.1 * 250 * dt, which is 0.5 units in a 0.02 s frame.
        if (v > AnimalDragBorderRight()) _currentPos.x += (v - AnimalDragBorderRight()) * _animalDragSpeed * dt;
        if (v < AnimalDragBorderLeft()) _currentPos.x -= (AnimalDragBorderLeft() - v) * _animalDragSpeed * dt;
        _currentPos = ClampTargetPos(_currentPos);
    }
    if (_isDragging) {
        if (!input.Held()) {
            _isDragging = false;
        } else {
            float pointerX = camera->ScreenToWorld(input.Position()).x;
            core::Vec3 goal = _startCamPos;
            // The pointer's world x shifts along with the camera, so the pan settles where the two
            // balance: 4 units of finger travel to the left move the view 3 to the right.
            goal.x = _startCamPos.x + (_startDragPos - pointerX) * 3;
            _currentPos = ClampTargetPos(goal);
            // Looking around the room puts the food list away.
            if (foodPanel && foodPanel->CurrentState() == "Show") foodPanel->Hide();
        }
    }
    // Clamp01 keeps a long frame from overshooting: at speed 5, a 0.3 s frame gives 1.5, taken as
    // 1.
    cam.SetWorldPosition(core::Lerp(cam.WorldPosition(), _currentPos, core::Clamp01(_cameraMoveSpeed * dt)));
    ClampCamera();
}

}  // namespace game
