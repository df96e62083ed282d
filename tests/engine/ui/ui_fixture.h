#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui_test {

// A scene with one canvas of reference 1080 x 1920 on a 540 x 960 screen: half a screen pixel per
// canvas pixel, so canvas and screen figures both stay round.
struct UIFixture : ::testing::Test {
    static EngineOptions Options() {
        EngineOptions options;
        options.screen = {540, 960, {0, 0, 540, 960}};
        return options;
    }

    Engine engine{Options()};
    Scene& scene = engine.LoadScene([](Scene&) {});
    SceneObject& canvasObject = MakeCanvas("Canvas", 0);
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();

    SceneObject& MakeCanvas(const std::string& name, int order) {
        SceneObject& o = scene.CreateObject(name);
        o.AddComponent<RectTransform>();
        auto& c = o.AddComponent<Canvas>();
        c.sortingOrder = order;
        o.AddComponent<CanvasScaler>();
        return o;
    }

    // A child at a fixed size, its pivot placed `position` from the parent's top-left corner.
    SceneObject& Box(SceneObject& parent, const std::string& name, core::Vec2 position, core::Vec2 size) {
        SceneObject& o = scene.CreateObject(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0, 0};
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return o;
    }

    RectTransform& RectOf(SceneObject& o) { return *o.GetComponent<RectTransform>(); }

    void Frame() { engine.Frame(1.0 / 60, 0); }
    // Pointer events in screen pixels, applied with the next frame.
    void Down(core::Vec2 p) { engine.Input().Queue({PointerEvent::Type::Down, 0, p}); }
    void MoveTo(core::Vec2 p) { engine.Input().Queue({PointerEvent::Type::Move, 0, p}); }
    void Up(core::Vec2 p) { engine.Input().Queue({PointerEvent::Type::Up, 0, p}); }
};

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

}  // namespace engine::ui_test

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* os) { ui_test::PrintTo(r, os); }
}  // namespace engine
