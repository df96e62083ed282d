#pragma once

namespace engine {

class ComponentFactory;

// The screen interface's component types, for view definitions: "RectTransform", "Canvas",
// "CanvasScaler", "SafeAreaPanel", "CanvasGroup", "UIImage", "UIText", "UIButton",
// "HorizontalLayoutGroup", "VerticalLayoutGroup", "RectMask", "ScrollRect".
void RegisterUIComponents(ComponentFactory& components);

}  // namespace engine
