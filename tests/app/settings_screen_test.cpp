/*
 * Drives a whole game session headlessly through real button clicks and then reads back both the
 * stored settings and the widgets that show them. One test walks the sequence in order, and its
 * later checks rely on the state earlier clicks left behind: the music switched off before closing
 * must still look off on reopening.
 */
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_image.h"
#include "game/screens/game_settings.h"
#include "game/screens/panel_settings.h"
#include "game/world/house.h"
#include "platform/memory_stored_settings.h"

namespace app {
namespace {

// The settings screen of the house as the player uses it: the gear opens it, each switch flips and
// shows its setting, the close button hides it.
TEST(SettingsScreenTest, TheGearOpensTheSwitchesThatFlipAndShowTheStoredSettings) {
    auto content = game::LoadGameContent(std::string(NESTLING_BUILD_DIR) + "/content");
    ASSERT_TRUE(content) << content.error().Text();
    SessionOptions so;
    so.startInHouse = true;
    so.utcStart = core::TicksFromUnixMicros(1'767'225'600'000'000);
    // Settings live in memory and start fresh, so the checks below count on vibration, music and
    // sounds all starting enabled.
    GameSession session(std::move(*content), so, std::make_unique<platform::MemoryStoredSettings>());
    session.Start();
    engine::Scene& scene = *session.Engine().CurrentScene();
    auto frame = [&](int n = 1) {
        for (int i = 0; i < n; ++i) session.Frame(1.0 / 60, so.utcStart);
    };
    frame();
    auto* panel = scene.Services().Get<game::PanelSettings>().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());

    engine::UIButton* gear = engine::FindButton(scene, "Canvas/PanelHouse/ButtonSettings");
    ASSERT_NE(gear, nullptr);
    gear->Click();
    // 40 frames at 1/60 s give the opening animation about 0.67 s to bring the scale to 1.
    frame(40);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_NEAR(panel->content->LocalScale().x, 1, 0.01f) << "popped in and settled";

    // No frame runs between a click and its checks, so the setting and the widgets must change
    // within Click itself.
    panel->Vibration->Click();
    EXPECT_FALSE(session.Settings().PropertyEnabled(game::GameSettings::VIBRATION));
    EXPECT_EQ(panel->Vibration->Object().GetComponent<engine::UIImage>()->image.Name(), "ui_switch_off");
    EXPECT_EQ(panel->vibrationIcon->image.Name(), "ui_vibration_off");
    panel->Music->Click();
    EXPECT_FALSE(session.Settings().PropertyEnabled(game::GameSettings::MUSIC));
    // Music shows "off" by dimming to alpha 150/255, about 0.59, where vibration swaps its sprite.
    EXPECT_NEAR(panel->Music->Object().GetComponent<engine::UIImage>()->color.a, 150.0f / 255.0f, 1e-4f);
    EXPECT_TRUE(session.Settings().PropertyEnabled(game::GameSettings::SOUNDS));

    panel->CloseButton->Click();
    EXPECT_FALSE(panel->IsShown());
    gear->Click();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_NEAR(panel->Music->Object().GetComponent<engine::UIImage>()->color.a, 150.0f / 255.0f, 1e-4f)
        << "it shows the stored state when it opens again";
}

}  // namespace
}  // namespace app
