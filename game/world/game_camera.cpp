#include "game/world/game_camera.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/tasks/timers.h"
#include "game/world/execution_order.h"
#include "game/world/house.h"

namespace game {

int GameCamera::ExecutionOrder() const { return kCameraOrder; }

void GameCamera::Awake() {
    Instance = this;
    if (!camera) return;
    _originalPosition = CameraObject().WorldPosition();
    _currentPos = _originalPosition;
    _camWidth = camera->HalfWidth();
    SetFade(0);
}

void GameCamera::Start() {
    float aspect = GetEngine().GetScreen().Aspect();
    float k = kReferenceAspect / aspect;
    _animalDragBorders *= k;
    _cameraMoveSpeed /= k;
    _animalDragSpeed /= k;
}

void GameCamera::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameCamera::SetFade(float alpha) {
    if (auto* f = screenFade.Get()) {
        f->color.a = alpha;
        f->Object().SetActive(alpha > 0);
    }
}

void GameCamera::ComputeLimits() {
    if (!CurrentRoomData) return;
    _cameraPosMin = CurrentRoomData->cameraBorderLeft + engine::Vec3{_camWidth, 0, 0};
    _cameraPosMax = CurrentRoomData->cameraBorderRight - engine::Vec3{_camWidth, 0, 0};
}

engine::Vec3 GameCamera::ClampTargetPos(engine::Vec3 p) const {
    // A room narrower than the view pins the camera to the left limit.
    if (p.x > _cameraPosMax.x) p.x = _cameraPosMax.x;
    if (p.x < _cameraPosMin.x) p.x = _cameraPosMin.x;
    return p;
}

void GameCamera::ClampCamera() {
    if (!camera) return;
    CameraObject().SetWorldPosition(ClampTargetPos(CameraObject().WorldPosition()));
}

void GameCamera::SetRoom(FormulaRarity room, bool fade) {
    House* house = House::Instance;
    const RoomData* data = house ? house->GetRoomData(room) : nullptr;
    if (!data || data == CurrentRoomData || !camera) return;
    engine::Vec3 previous = CameraObject().WorldPosition();
    CurrentRoomData = data;
    _isFading = true;
    if (!fade) {
        engine::Vec3 c = data->roomCenter;
        CameraObject().SetWorldPosition({c.x, c.y, previous.z});
        ComputeLimits();
        ClampCamera();
        _currentPos = CameraObject().WorldPosition();
        _isFading = false;
        SetFade(0);
        return;
    }
    SetFade(1);
    GetEngine().GetTimers().After(Lifetime(), 1.0, [this, previous] { FadeIn(previous); });
}

void GameCamera::FadeIn(engine::Vec3 previous) {
    ComputeLimits();
    // The view enters from the side it came from.
    engine::Vec3 p = CameraObject().WorldPosition();
    p.x = CurrentRoomData->roomCenter.x > previous.x ? _cameraPosMin.x : _cameraPosMax.x;
    CameraObject().SetWorldPosition(p);
    ClampCamera();
    _currentPos = CameraObject().WorldPosition();
    _isFading = false;
    SetFade(0);
}

void GameCamera::SetTargetPos(engine::Vec3 position) {
    _targetPos = ClampTargetPos(position);
    _currentPos = _targetPos;
}

void GameCamera::TeleportCameraTo(engine::Vec3 position) {
    if (!camera) return;
    engine::Vec3 p = CameraObject().WorldPosition();
    p.x = position.x;
    CameraObject().SetWorldPosition(p);
    ClampCamera();
    _currentPos = CameraObject().WorldPosition();
}

void GameCamera::PauseCamera() {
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
        if (House::Instance) House::Instance->DropSelection(false);
        engine::Vec3 now = cam.WorldPosition();
        engine::Vec3 target{_targetPos.x, now.y, now.z};
        engine::Vec3 next = engine::Lerp(now, target, engine::Clamp01(4 * dt));
        if (engine::Distance(next, target) < 0.025f) {
            next = target;
            _targetPos = {};
        }
        cam.SetWorldPosition(next);
        ClampCamera();
        _currentPos = cam.WorldPosition();
        _isDragging = false;
        return;
    }

    const engine::PointerInput& input = eng.Input();
    ISelectable* selected = House::Instance ? House::Instance->Selected() : nullptr;
    if (!_isDragging && input.Pressed() && !input.IsPointerOverUI() && !selected) {
        _isDragging = true;
        _startDragPos = camera->ScreenToWorld(input.Position()).x;
        _startCamPos = cam.WorldPosition();
    }
    if (!_isDragging && input.Held() && selected) {
        float v = camera->WorldToViewport(selected->GetTransform().WorldPosition()).x;
        if (v > AnimalDragBorderRight()) _currentPos.x += (v - AnimalDragBorderRight()) * _animalDragSpeed * dt;
        if (v < AnimalDragBorderLeft()) _currentPos.x -= (AnimalDragBorderLeft() - v) * _animalDragSpeed * dt;
        _currentPos = ClampTargetPos(_currentPos);
    }
    if (_isDragging) {
        if (!input.Held()) {
            _isDragging = false;
        } else {
            float pointerX = camera->ScreenToWorld(input.Position()).x;
            engine::Vec3 goal = _startCamPos;
            goal.x = _startCamPos.x + (_startDragPos - pointerX) * 3;
            _currentPos = ClampTargetPos(goal);
        }
    }
    cam.SetWorldPosition(engine::Lerp(cam.WorldPosition(), _currentPos, engine::Clamp01(_cameraMoveSpeed * dt)));
    ClampCamera();
}

}  // namespace game
