/*
 * Fills a single shared dialog with a message and optional icon and pops it in; callers reach it
 * through the scene's services, where Awake puts it before hiding it.
 */
#include "game/screens/panel_message_box.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

void PanelMessageBox::Awake() {
    GetScene().Services().Set<PanelMessageBox>(engine::MakeRef(this));
    Connect(closeButton, [this] { Close(); });
    Object().SetActive(false);
}

void PanelMessageBox::OnDestroy() {
    GetScene().Services().Clear<PanelMessageBox>(this);
    ScreenPanel::OnDestroy();
}

void PanelMessageBox::Show(const std::string& message, const std::string& iconSprite) {
    if (engine::UIText* t = text.Get()) t->text = message;
    if (engine::UIImage* i = icon.Get()) {
        i->image = engine::ImageKey(iconSprite);
        i->Object().SetActive(!iconSprite.empty());
    }
    // Text and icon are already set here, so the previous message is not seen.
    Object().SetActive(true);
    PopIn(content.Get());
}

void PanelMessageBox::Close() { Object().SetActive(false); }

bool PanelMessageBox::IsShown() const { return Object().ActiveSelf(); }

}  // namespace game
