/*
 * Shows a hint's two contents when a timer ends and hides them on the close button, which also
 * runs the caller's callback. Closing leaves the panel's own object active, so visibility is
 * judged by the contents too. _pendingShow holds the timer's token, with 0 for none.
 */
#include "game/screens/panel_tutorial.h"

#include <utility>

#include "core/tasks/timers.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace game {

void PanelTutorial::Awake() {
    Connect(closeButton, [this] {
        if (engine::SceneObject* s = staticContent.Get()) s->SetActive(false);
        if (engine::SceneObject* a = animatedContent.Get()) a->SetActive(false);
        // The callback is moved out before it runs, so it fires once and may itself call Show with
        // a new one.
        if (auto closed = std::exchange(_onClosed, {})) closed();
        ButtonSound();
    });
}

void PanelTutorial::OnDisable() {
    CancelPending();
    if (engine::SceneObject* a = animatedContent.Get()) GetEngine().Tweens().KillTweensOf(*a);
}

void PanelTutorial::CancelPending() {
    if (_pendingShow) GetEngine().GetTimers().Cancel(_pendingShow);
    _pendingShow = 0;
}

void PanelTutorial::Show(float delayTime, std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    Object().SetActive(true);
    if (engine::SceneObject* s = staticContent.Get()) s->SetActive(false);
    if (engine::SceneObject* a = animatedContent.Get()) a->SetActive(false);
    // A second Show during the delay drops the first timer; the first callback is already replaced
    // and is not called.
    CancelPending();
    _pendingShow = GetEngine().GetTimers().After(Lifetime(), delayTime, [this] {
        _pendingShow = 0;
        ShowContents();
    });
}

void PanelTutorial::ShowContents() {
    if (engine::SceneObject* s = staticContent.Get()) s->SetActive(true);
    engine::SceneObject* a = animatedContent.Get();
    if (a) a->SetActive(true);
    PopIn(a);
}

bool PanelTutorial::IsVisible() const {
    const engine::SceneObject* s = staticContent.Get();
    const engine::SceneObject* a = animatedContent.Get();
    return Object().ActiveInHierarchy() && ((s && s->ActiveSelf()) || (a && a->ActiveSelf()));
}

}  // namespace game
