#pragma once
#include <string>

#include "game/screens/screen_panel.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// A short message, with an icon when one is given.
class PanelMessageBox : public ScreenPanel {
public:
    engine::ObjectRef content;
    engine::Ref<engine::UIText> text;
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::UIButton> closeButton;

    void Awake() override;
    void OnDestroy() override;
    // `iconSprite` empty: no icon.
    void Show(const std::string& message, const std::string& iconSprite = "");
    void Close();
    bool IsShown() const;
};

}  // namespace game
