#pragma once
#include <optional>

#include "core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_image.h"
#include "game/world/room_data.h"

namespace game {

class House;
class HouseInput;

// Shows one room of the house at a time: pans on a drag over empty space, scrolls along while
// something is dragged near the screen's edge, glides to targets, switches rooms (with or without
// a fade to black) and pauses while the house is hidden.
class GameCamera : public engine::Behaviour {
public:
    // Speeds are tuned for this width-to-height ratio and scaled for others.
    static constexpr float kReferenceAspect = 0.46205357f;
    // Each half of a room change's fade to black and back.
    static constexpr float kFadeSeconds = 1.0f;

    engine::Ref<engine::Camera> camera;
    // Full-screen black on the top canvas; while a room change runs it takes every touch.
    engine::Ref<engine::UIImage> screenFade;
    const RoomData* CurrentRoomData = nullptr;

    int ExecutionOrder() const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetRoom(FormulaRarity room, bool fade);
    void SetTargetPos(core::Vec3 position);
    core::Vec3 ClampTargetPos(core::Vec3 position) const;
    void TeleportCameraTo(core::Vec3 position);
    void PauseCamera();
    void ResumeCamera();
    void ClampCamera();

    bool IsPaused() const { return _paused; }
    bool IsMovingToTarget() const { return _targetPos.has_value(); }
    // A room change is in progress: the fade blocks touches until the new room is in place.
    bool IsFading() const { return _isFading; }
    float AnimalDragBorderLeft() const { return _animalDragBorders; }
    float AnimalDragBorderRight() const { return 1 - _animalDragBorders; }

private:
    engine::SceneObject& CameraObject() const { return camera->Object(); }
    void ComputeLimits();
    void SetFade(float alpha);
    void FadeTo(float alpha, float seconds);
    void FadeIn(core::Vec3 previousPosition);
    House* GetHouse() const;
    HouseInput* Input() const;

    float _camWidth = 0;
    core::Vec3 _cameraPosMin, _cameraPosMax;
    core::Vec3 _currentPos;
    std::optional<core::Vec3> _targetPos;  // a glide's goal; a glide to the origin is one too
    bool _isDragging = false;
    float _startDragPos = 0;
    core::Vec3 _startCamPos;
    bool _paused = false;
    core::Vec3 _originalPosition, _savedPosition;
    bool _isFading = false;
    float _cameraMoveSpeed = 5, _animalDragSpeed = 250, _animalDragBorders = 0.2f;
    int _fadeRun = 0;  // a fade's steps act only while it is the latest
};

}  // namespace game
