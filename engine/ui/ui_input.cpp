#include "engine/ui/ui_input.h"

#include <algorithm>
#include <exception>

#include "core/tasks/exception_text.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

// A handler's code is the game's: what it throws is logged and the frame goes on.
template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        core::ReportException(std::current_exception());
    }
}

}  // namespace

UIInput::UIInput(Scene& scene) : _scene(scene) {
    Engine& engine = scene.GetEngine();
    _pump = engine.Pumps().Add([this] { Process(); });
    engine.Input().SetInterfaceHitTest([this](core::Vec2 p) { return IsOverUI(p); });
}

UIInput::~UIInput() {
    Engine& engine = _scene.GetEngine();
    engine.Pumps().Remove(_pump);
    engine.Input().SetInterfaceHitTest(nullptr);
}

UIInput& UIInput::Of(Scene& scene) {
    if (UIInput* found = scene.Services().Find<UIInput>()) return *found;
    return scene.Services().Emplace<UIInput>(scene);
}

UIInput* UIInput::Find(const Scene& scene) { return scene.Services().Find<UIInput>(); }

void UIInput::Register(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void UIInput::Unregister(const Canvas& canvas) { std::erase(_canvases, &canvas); }

std::vector<Canvas*> UIInput::CanvasesTopFirst() const {
    std::vector<Canvas*> out;
    for (Canvas* c : _canvases)
        if (!c->Object().IsDestroyed() && c->IsActiveAndEnabled() && !c->IsNested()) out.push_back(c);
    // Drawn by layer, then order, then as they came: the reverse of that is top-most first.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return std::make_pair(a->sortingLayer, a->sortingOrder) < std::make_pair(b->sortingLayer, b->sortingOrder);
    });
    std::reverse(out.begin(), out.end());
    return out;
}

UIInput::Hit UIInput::Raycast(core::Vec2 point) const {
    for (const Canvas* canvas : CanvasesTopFirst()) {
        Hit hit;
        // The last one met is drawn in front of every other.
        WalkCanvas(*canvas, [&](const SceneObject& object, const UIParts& parts, const UIPlacement& placement) {
            if (!placement.blocksRaycasts || !placement.Shows(point)) return;
            for (UIGraphic* graphic : parts.graphics)
                if (graphic->raycastTarget && graphic->Enabled() && graphic->HitTest(placement, point))
                    hit = {const_cast<SceneObject*>(&object), graphic};
        });
        if (hit) return hit;
    }
    return {};
}

bool UIInput::IsOverUI(core::Vec2 point) const { return _owned || static_cast<bool>(Raycast(point)); }

IPointerHandler* UIInput::Handler::Get() const {
    SceneObject* o = object.Get();
    if (!o) return nullptr;
    return handler;
}

UIInput::Handler UIInput::FindHandler(SceneObject* from, bool drag) const {
    for (SceneObject* o = from; o; o = o->Parent()) {
        UIParts scratch;
        const UIParts& parts = PartsOf(*o, scratch);
        for (IPointerHandler* h : parts.handlers) {
            const auto* b = dynamic_cast<const Behaviour*>(h);
            if (b && !b->Enabled()) continue;
            if (drag ? h->TakesDrag() : h->TakesPress()) return {o->Handle(), h};
        }
        if (parts.canvas && !parts.canvas->IsNested()) break;
    }
    return {};
}

UIPointerEvent UIInput::Event(core::Vec2 position) const {
    UIPointerEvent e;
    e.position = position;
    e.pressPosition = _pressPosition;
    e.delta = position - _lastPosition;
    e.target = _target.Get();
    return e;
}

void UIInput::Press(core::Vec2 position) {
    const Hit hit = Raycast(position);
    _owned = static_cast<bool>(hit);
    _pressActive = _owned;
    _dragging = false;
    _press = {};
    _drag = {};
    _target = {};
    if (!hit) return;
    // Interactivity is decided where the press lands: a group that is not interactable takes the
    // touch (it stays the interface's) but gives it to nobody.
    auto placement = PlacementOf(*hit.object);
    _pressPosition = position;
    _lastPosition = position;
    _target = hit.object->Handle();
    if (placement && !placement->interactable) return;
    _press = FindHandler(hit.object, false);
    _drag = FindHandler(hit.object, true);
    if (IPointerHandler* h = _press.Get()) Guarded([&] { h->OnPointerDown(Event(position)); });
}

void UIInput::Move(core::Vec2 position) {
    UIPointerEvent e = Event(position);
    if (!_dragging && _drag.Get() && core::Distance(position, _pressPosition) > dragThreshold) {
        _dragging = true;
        if (_drag.handler != _press.handler) {
            // Someone else took the drag: the press ends here, without a click.
            if (IPointerHandler* h = _press.Get()) Guarded([&] { h->OnPointerUp(e); });
            _press = {};
        }
        if (IPointerHandler* h = _drag.Get()) Guarded([&] { h->OnBeginDrag(e); });
    } else if (_dragging) {
        if (IPointerHandler* h = _drag.Get()) Guarded([&] { h->OnDrag(e); });
    }
    if (IPointerHandler* h = _press.Get()) {
        const Hit over = Raycast(position);
        e.overPressed = over && FindHandler(over.object, false).handler == _press.handler;
        Guarded([&] { h->OnPointerHeld(e); });
    }
    _lastPosition = position;
}

void UIInput::Release(core::Vec2 position) {
    _pressActive = false;
    UIPointerEvent e = Event(position);
    if (_dragging)
        if (IPointerHandler* h = _drag.Get()) Guarded([&] { h->OnEndDrag(e); });
    if (IPointerHandler* h = _press.Get()) {
        const Hit over = Raycast(position);
        e.overPressed = over && FindHandler(over.object, false).handler == _press.handler;
        Guarded([&] { h->OnPointerUp(e); });
        // A drag is no click; and the press handler may have gone in its own OnPointerUp.
        if (e.overPressed && !_dragging)
            if (IPointerHandler* still = _press.Get()) Guarded([&] { still->OnPointerClick(e); });
    }
    _dragging = false;
    _press = {};
    _drag = {};
    _target = {};
}

void UIInput::Process() {
    const PointerInput& input = _scene.GetEngine().Input();
    const Touch& touch = input.GetTouch(0);
    // The press stays the interface's through the frame of its release, so that a button that
    // closes its panel does not let the same tap reach the world beneath.
    if (!_pressActive && !touch.pressed) _owned = false;
    if (touch.pressed) Press(touch.position);
    if (_pressActive && touch.held && !touch.pressed) Move(touch.position);
    if (_pressActive && touch.released) Release(touch.position);
}

}  // namespace engine
