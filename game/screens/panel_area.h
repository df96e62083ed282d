#pragma once
#include <vector>

#include "game/screens/screen_panel.h"
#include "game/world/world_types.h"

namespace game {

// The room chooser: the daycare, the home and the disco; a room with no animal yet offers to grow one.
class PanelArea : public ScreenPanel {
public:
    engine::ObjectRef content, panelGrowRare, panelGrowLegendary;
    engine::Ref<engine::UIButton> daycareButton, homeButton, discoButton, closeButton;
    engine::Ref<engine::UIButton> growRareButton, growLegendaryButton;
    std::vector<engine::Ref<engine::UIButton>> closeGrowRareButtons, closeLegendaryButtons;

    void Awake() override;
    void OnDisable() override;
    void Show();
    void Close();
    bool IsShown() const;
    void SetRoom(FormulaRarity room);

private:
    void Grow(FormulaRarity rarity);
};

}  // namespace game
