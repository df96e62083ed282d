#pragma once
#include <string_view>

#include "platform/json/json.h"

namespace engine {

class Scene;
class SceneObject;
class UIButton;

// A screen-interface tree as JSON, for tests and the scenario runner's dump: each object's
// "name", "active", "rect" ([x, y, width, height] in canvas pixels, as laid out) and, where it
// has them, "text", "fillAmount", "interactable", then its "children".
platform::json::Json DumpUI(const SceneObject& root);
// Every canvas of the scene, in drawing order.
platform::json::Json DumpUI(const Scene& scene);

// A button by its object's path in the scene ("Canvas/PanelHouse/ButtonShop"), or else by its
// object's name under any shown canvas (the first in drawing order), hidden buttons included.
UIButton* FindButton(const Scene& scene, std::string_view pathOrName);

}  // namespace engine
