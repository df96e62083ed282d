#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "fixture/test_world.h"
#include "game/screens/panel_area.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_house.h"
#include "game/screens/panel_main_menu.h"
#include "game/screens/panel_message_box.h"
#include "game/screens/panel_rate_us.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

struct MainScreensTest : ::testing::Test {
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true)
                        .Formula("f.dragon", FormulaRarity::Legendary)
                        .Room(FormulaRarity::Common)
                        .Room(FormulaRarity::Rare)
                        .Room(FormulaRarity::Legendary)
                        .Build()};

    void Start(bool mainMenu = true) {
        world.screens.startOnMainMenu = mainMenu;
        world.Start();
    }
    template <class T>
    T* Find() const {
        engine::Scene& scene = *world.engine.CurrentScene();
        for (engine::SceneObject* o : scene.Roots())
            for (T* t : o->GetComponentsInChildren<T>(true)) return t;
        return nullptr;
    }
    House& house() const { return world.GetHouse(); }
    PanelHouse& screen() const { return *Find<PanelHouse>(); }
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
    bool Played(const std::string& call) const {
        return std::find(world.sounds.calls.begin(), world.sounds.calls.end(), call) != world.sounds.calls.end();
    }
};

TEST_F(MainScreensTest, PlayWithAnEmptyHouseSkipsTheHouseScreenForTheFirstLaboratory) {
    Start();
    PanelMainMenu* menu = Find<PanelMainMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(world.ads.bannerActions.back(), BannerActionType::MainMenu);
    EXPECT_TRUE(Played("loop GrowAreaMusicLoop after 4.5"));
    menu->playButton->Click();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(screen().IsShown());
    EXPECT_EQ(world.lab.calls, std::vector<std::string>{"ShowLaboratoryTutorial"});
}

TEST_F(MainScreensTest, PlayWithAnimalsShowsTheHouseAndTheDailyRewardWhenOneIsWaiting) {
    Start();
    house().AddAnimal(&house().allFormulasContainer->formulas[0], true);
    world.Frame();
    Find<PanelMainMenu>()->playButton->Click();
    EXPECT_TRUE(screen().IsShown());
    EXPECT_EQ(world.lab.calls, (std::vector<std::string>{"ShowFormulaBook 0", "HideFormulaBook"}));
    EXPECT_TRUE(Find<PanelDailyReward>()->IsShown());
    EXPECT_TRUE(world.sounds.IsLooping(SoundType::HouseGameplayMusicLoop));
    EXPECT_FALSE(world.sounds.houseMuted);
}

TEST_F(MainScreensTest, TheMoreGamesButtonAlternatesAndOnlyFourStarsOrMoreOpenTheGamesPage) {
    Start(false);
    screen().storePages.firstOtherGame = "first.game";
    screen().storePages.secondOtherGame = "second.game";
    for (int i = 0; i < 3; ++i) screen().buttonMoreGames->Click();
    EXPECT_EQ(world.urls.opened,
              (std::vector<std::string>{"market://details?id=first.game", "market://details?id=second.game",
                                        "market://details?id=first.game"}));
    world.urls.opened.clear();
    PanelRateUs& rate = *Find<PanelRateUs>();
    screen().buttonRateUs->Click();
    ASSERT_TRUE(rate.IsShown());
    rate.starsButtons[2]->Click();
    rate.rateUsButton->Click();
    EXPECT_FALSE(rate.IsShown());
    EXPECT_TRUE(world.urls.opened.empty()) << "three stars";
    EXPECT_TRUE(world.screens.AskedForReview());
    rate.Show();
    rate.starsButtons[4]->Click();
    rate.rateUsButton->Click();
    EXPECT_EQ(world.urls.opened, std::vector<std::string>{"market://details?id=brisko.mirrowfen"});
}

TEST_F(MainScreensTest, TheTopButtonsMoveClearOfTheBannerAndTheCutOut) {
    world.engine.GetScreen() = {1080, 1920, {0, 100, 1080, 1820}};
    Start(false);
    const engine::ObjectRef top = screen().affectedBySafeArea.front();
    const float y = top->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    EXPECT_FLOAT_EQ(y, 110 + 60) << "a 100-pixel cut-out moves them by 60";
    BannerSize banner{150};
    screen().UpdateSafeZone(&banner, true);
    EXPECT_FLOAT_EQ(top->GetComponent<engine::RectTransform>()->anchoredPosition.y, 110 + 150);
    screen().UpdateSafeZone(&banner, false);
    EXPECT_FLOAT_EQ(top->GetComponent<engine::RectTransform>()->anchoredPosition.y, 110 + 60);
}

TEST_F(MainScreensTest, AnEmptyRoomOffersToGrowAnAnimalAndTheDaycareAlwaysMovesTheCamera) {
    Start(false);
    PanelArea& area = *Find<PanelArea>();
    screen().buttonRoom->Click();
    ASSERT_TRUE(area.IsShown());
    area.discoButton->Click();
    EXPECT_TRUE(area.panelGrowLegendary->ActiveSelf());
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common);
    area.growLegendaryButton->Click();
    EXPECT_EQ(world.lab.calls.back(), "ShowFormulaBook 2");
    EXPECT_FALSE(area.IsShown());
    EXPECT_FALSE(screen().IsShown());
    screen().Show();
    house().AddAnimal(&house().allFormulasContainer->formulas[1], true);  // takes the camera to the disco
    ASSERT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Legendary);
    area.Show();
    area.daycareButton->Click();
    EXPECT_FALSE(area.IsShown());
    EXPECT_TRUE(world.GetGameCamera().IsFading()) << "the daycare always moves the camera, with a fade";
}

TEST_F(MainScreensTest, TheShopArrowLeadsANewPlayerUntilTheShopIsOpenedThenTheGrowArrow) {
    Start(false);
    GrowingAnimal* animal = house().AddAnimal(&house().allFormulasContainer->formulas[0], true);
    animal->DevelopedStage()->state.CurrentStage = Stage::EarlyHatched;
    world.Frame();
    EXPECT_TRUE(screen().shopTutorialArrow->ActiveSelf());
    EXPECT_FALSE(screen().growAnimalTutorialArrow->ActiveSelf());
    screen().buttonShop->Click();
    world.Frame();
    EXPECT_TRUE(world.screens.ShopTutorialFinished());
    EXPECT_FALSE(screen().shopTutorialArrow->ActiveSelf());
    EXPECT_FALSE(screen().growAnimalTutorialArrow->ActiveSelf()) << "not while the shop is open";
}

TEST_F(MainScreensTest, TheDailyRewardButtonFollowsAvailability) {
    Start(false);
    Seconds(1.1);
    EXPECT_EQ(screen().DailyRewardButtonState(), "Available");
    Find<PanelDailyReward>()->CollectNextReward();
    Seconds(3.1);
    EXPECT_EQ(screen().DailyRewardButtonState(), "NotAvailable");
}

}  // namespace
}  // namespace game
