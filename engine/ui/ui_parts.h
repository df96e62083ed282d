#pragma once
#include <vector>

namespace engine {

class SceneObject;
class RectTransform;
class UIGraphic;
class LayoutGroup;
class RectMask;
class SafeAreaPanel;
class CanvasGroup;
class Canvas;
class IPointerHandler;
class UIButton;

// The screen-interface components of one object, looked up once instead of on every walk.
struct UIParts {
    RectTransform* rect = nullptr;
    std::vector<UIGraphic*> graphics;  // in the object's component order
    LayoutGroup* layout = nullptr;
    RectMask* mask = nullptr;
    SafeAreaPanel* safeArea = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    UIButton* button = nullptr;
    std::vector<IPointerHandler*> handlers;
};

UIParts FindParts(const SceneObject& object);
// The parts of `object`: its RectTransform's cached ones, or else found into `scratch`.
const UIParts& PartsOf(const SceneObject& object, UIParts& scratch);

}  // namespace engine
