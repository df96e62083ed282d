/*
 * Presses the buttons of the main menu, the house screen and its panels in a running TestWorld and
 * checks what they open, close or move. The world has to be started before a panel is looked up,
 * because panels are searched for in the current scene. Input goes in through Click, Show or a
 * raised banner event, and time passes only through Frame or Seconds. Results are read from the
 * panels and from the recorded laboratory, sound, ad and url calls. Those records grow during a
 * test, so a comparison with a whole list depends on everything that ran before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "fixture/test_world.h"
#include "game/screens/attention_pulse.h"
#include "game/screens/panel_area.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_house.h"
#include "game/screens/panel_main_menu.h"
#include "game/screens/panel_message_box.h"
#include "game/screens/panel_rate_us.h"
#include "game/screens/panel_shop.h"
#include "game/screens/panel_tutorial.h"
#include "game/screens/store_pages.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/overlays/panel_food.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// The order of the formulas fixes the indexes used below: formulas[0] is the common bunny and
// formulas[1] the legendary dragon. The rare room has no formula of its own.
struct MainScreensTest : ::testing::Test {
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true)
                        .Formula("f.dragon", FormulaRarity::Legendary)
                        .Room(FormulaRarity::Common)
                        .Room(FormulaRarity::Rare)
                        .Room(FormulaRarity::Legendary)
                        .Build()};

    // The flag is set before the world starts so that the launch can act on it. With false a test
    // begins on the house screen and needs no press on Play.
    void Start(bool mainMenu = true) {
        world.screens.startOnMainMenu = mainMenu;
        world.Start();
    }
    // Searches root by root and returns the first match, or null if the scene has none. Tests also
    // use it to reach panels that are not shown yet. The result belongs to the current scene, so
    // look it up again after an unload or restart.
    template <class T>
    T* Find() const {
        engine::Scene& scene = *world.engine.CurrentScene();
        for (engine::SceneObject* o : scene.Roots())
            for (T* t : o->GetComponentsInChildren<T>(true)) return t;
        return nullptr;
    }
    House& house() const { return world.GetHouse(); }
    // Dereferences without a check, so the world must have been started.
    PanelHouse& screen() const { return *Find<PanelHouse>(); }
    // Turns seconds into frames at 60 a second, so 1.1 s is 66 frames. Rounding keeps a product
    // that falls just below a whole number from losing a frame.
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
    // Matches the whole recorded string, including the verb in front and any delay behind it.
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
    // The whole list is compared, so any other laboratory call during the press would fail here
    // too.
    EXPECT_EQ(world.lab.calls, std::vector<std::string>{"ShowLaboratoryTutorial"});
}

TEST_F(MainScreensTest, PlayWithAnimalsShowsTheHouseAndTheDailyRewardWhenOneIsWaiting) {
    Start();
    // One animal is enough to make Play lead to the house instead of the laboratory tutorial.
    house().AddAnimal(&house().allFormulasContainer->formulas[0], true);
    world.Frame();
    Find<PanelMainMenu>()->playButton->Click();
    EXPECT_TRUE(screen().IsShown());
    // The order matters: the formula book is shown and then hidden again, and no tutorial call may
    // stand among these entries.
    EXPECT_EQ(world.lab.calls, (std::vector<std::string>{"ShowFormulaBook 0", "HideFormulaBook"}));
    EXPECT_TRUE(Find<PanelDailyReward>()->IsShown());
    EXPECT_TRUE(world.sounds.IsLooping(SoundType::HouseGameplayMusicLoop));
    EXPECT_FALSE(world.sounds.houseMuted);
}

TEST_F(MainScreensTest, TheMoreGamesButtonAlternatesAndOnlyFourStarsOrMoreOpenTheGamesPage) {
    Start(false);
    EXPECT_FALSE(screen().buttonMoreGames->Object().ActiveSelf()) << "no other game is set: nothing to press";
    // The scene is unloaded and started again with a game id set, because the button's visibility
    // is checked on a freshly launched screen.
    world.engine.UnloadScene();
    world.screens.storePages.firstOtherGame = "first.game";
    world.Start();
    EXPECT_TRUE(screen().buttonMoreGames->Object().ActiveSelf());
    screen().storePages.firstOtherGame = "first.game";
    screen().storePages.secondOtherGame = "second.game";
    // Three presses on two games give first, second, first, so the last one proves that the choice
    // wraps around.
    for (int i = 0; i < 3; ++i) screen().buttonMoreGames->Click();
    EXPECT_EQ(world.urls.opened,
              (std::vector<std::string>{"market://details?id=first.game", "market://details?id=second.game",
                                        "market://details?id=first.game"}));
    // Emptied so that the checks below see only what the rating panel opens.
    world.urls.opened.clear();
    PanelRateUs& rate = *Find<PanelRateUs>();
    screen().buttonRateUs->Click();
    ASSERT_TRUE(rate.IsShown());
    // Star buttons count from zero: index 2 is the third star, index 4 further down the fifth.
    rate.starsButtons[2]->Click();
    rate.rateUsButton->Click();
    EXPECT_FALSE(rate.IsShown());
    EXPECT_TRUE(world.urls.opened.empty()) << "three stars";
    // A low rating opens no page but still counts as having been asked.
    EXPECT_TRUE(world.screens.AskedForReview());
    rate.Show();
    rate.starsButtons[4]->Click();
    rate.rateUsButton->Click();
    // No app id was set in this test, so the page opened is that of the default id, the one
    // StorePages::Read also falls back to.
    EXPECT_EQ(world.urls.opened, std::vector<std::string>{"market://details?id=brisko.mirrowfen"});
}

// The expected offset is the banner scaled by 1920 over the screen height while one is shown,
// otherwise the part of the cut-out beyond 40 pixels. A 50-pixel banner on a height of 960 gives
// 50 * 1920 / 960 = 100; a cut-out of 100 without a banner gives 100 - 40 = 60. The two are not
// added: the first case expects 150, not 210.
TEST_F(MainScreensTest, TheTopButtonsFollowTheBannerThePolicyReportsAndTheCutOut) {
    struct Case {
        const char* what;
        engine::Screen screen;
        std::optional<float> banner;  // shown, of that many pixels; none: hidden
        // Expected distance of the buttons from their rest position, not their absolute position.
        float offset;
    } cases[] = {
        {"a 150-pixel banner on a 1920-pixel screen", {1080, 1920, {0, 100, 1080, 1820}}, 150, 150},
        {"the banner gone, the 100-pixel cut-out counts", {1080, 1920, {0, 100, 1080, 1820}}, std::nullopt, 60},
        {"on half the height a banner weighs double", {540, 960, {0, 0, 540, 960}}, 50, 100},
        {"a cut-out within the first 40 pixels moves nothing", {1080, 1920, {0, 40, 1080, 1880}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // The screen is replaced before the relaunch, so that the new house screen is laid out for
        // this case's size and safe area.
        world.engine.GetScreen() = c.screen;
        world.Restart();
        const engine::ObjectRef top = screen().affectedBySafeArea.front();
        // Reads the position anew at each call, so the same lambda serves before and after the
        // banner events.
        auto y = [&] { return top->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
        // Right after launch the cut-out has already moved the buttons, so its share is taken off
        // to find the rest position. With a safe area starting at 100 that is 60; at 40 or less
        // nothing is subtracted.
        const float rest = y() - (c.screen.safeArea.y > 40 ? static_cast<float>(c.screen.safeArea.y) - 40 : 0);
        // Shown first, so that a hide has something to undo.
        const BannerSize shown{120};
        world.ads.OnBannerUpdate.Raise(&shown, true);
        // A hide is raised with size 120 and the flag false. The flag has to decide, because a
        // size taken at face value would leave the buttons moved.
        const BannerSize banner{c.banner.value_or(120)};
        world.ads.OnBannerUpdate.Raise(&banner, c.banner.has_value());
        EXPECT_FLOAT_EQ(y(), rest + c.offset) << c.what;
    }
    // Four launches have happened by now, so a screen that stayed subscribed would push the count
    // above one.
    EXPECT_EQ(world.ads.OnBannerUpdate.Count(), 1u) << "each relaunch's screen leaves the policy when it goes";
    world.engine.UnloadScene();
    EXPECT_EQ(world.ads.OnBannerUpdate.Count(), 0u);
    const BannerSize late{50};
    world.ads.OnBannerUpdate.Raise(&late, true);  // nobody left to move
}

TEST_F(MainScreensTest, TheGrowAndRoomButtonsShutTheFoodPanelAtOnceTheOthersSlideItDown) {
    Start(false);
    PanelFood& food = *screen().panelFood;
    auto listY = [&] { return food.list->anchoredPosition.y; };
    struct Case {
        // A pointer to member lets the table name a button without holding on to a live screen.
        engine::Ref<engine::UIButton> PanelHouse::*button;
        bool atOnce;
    } cases[] = {{&PanelHouse::buttonGrow, true},
                 {&PanelHouse::buttonRoom, true},
                 {&PanelHouse::buttonShop, false},
                 {&PanelHouse::buttonDailyReward, false},
                 {&PanelHouse::buttonPetBook, false}};
    // One world serves all the cases, so each pass first brings back the house screen and the food
    // panel that the previous one left hidden.
    for (const Case& c : cases) {
        screen().Show();
        food.Show();
        // The slide in must be over before the press, since the slower cases expect the list to be
        // exactly at kShownY.
        Seconds(0.5);
        ASSERT_TRUE(house().IsFoodPanelOpen());
        (screen().*c.button)->Click();
        EXPECT_FALSE(house().IsFoodPanelOpen());
        // The state is already Hide in both kinds of case; only the position of the list tells a
        // jump from a slide.
        EXPECT_EQ(food.CurrentState(), "Hide");
        if (c.atOnce) {
            EXPECT_FLOAT_EQ(listY(), PanelFood::kHiddenY) << "gone in the same frame";
        } else {
            EXPECT_FLOAT_EQ(listY(), PanelFood::kShownY) << "still up in the frame of the press";
            // One frame is enough to leave kShownY but not to arrive. Hiding raises y, so a value
            // between the two constants means the slide is running.
            world.Frame();
            EXPECT_GT(listY(), PanelFood::kShownY);
            EXPECT_LT(listY(), PanelFood::kHiddenY) << "on its way down";
            Seconds(PanelFood::kSlideSeconds);
            EXPECT_FLOAT_EQ(listY(), PanelFood::kHiddenY);
        }
        // Back to the house for the next button.
        if (PanelShop* shop = screen().panelShop.Get()) shop->Hide();
        // Runs in each pass, whichever button was pressed, so closing a panel that was not opened
        // in this pass must do no harm.
        if (PanelDailyReward* daily = Find<PanelDailyReward>()) daily->Close();
        if (PanelArea* area = Find<PanelArea>()) area->Close();
    }
}

TEST_F(MainScreensTest, TheFoodHintShowsOnTheHouseScreenAndItsButtonEndsIt) {
    Start(false);
    PanelTutorial& hint = *screen().panelFoodTutorial;
    EXPECT_FALSE(hint.IsVisible());
    int closed = 0;
    // The callback counts its calls, which shows that one closing reports exactly once.
    world.screens.ShowFoodTutorial([&] { ++closed; });
    world.Frame();
    ASSERT_TRUE(hint.IsVisible());
    EXPECT_TRUE(Played("play WindowPopsInOut"));
    EXPECT_EQ(world.screens.OpenScreens().back(), "FoodTutorial");
    hint.closeButton->Click();
    EXPECT_FALSE(hint.IsVisible());
    EXPECT_EQ(closed, 1);
    // With no hint open the call returns false and must not run the callback again, so the count
    // stays at 1.
    EXPECT_FALSE(world.screens.CloseFoodTutorial()) << "closed once, by its own button";
    EXPECT_EQ(closed, 1);

    // Closing it for the player presses the same button.
    world.screens.ShowFoodTutorial([&] { ++closed; });
    world.Frame();
    ASSERT_TRUE(world.screens.CloseFoodTutorial());
    EXPECT_FALSE(hint.IsVisible());
    EXPECT_EQ(closed, 2);
}

TEST_F(MainScreensTest, AnEmptyRoomOffersToGrowAnAnimalAndTheDaycareAlwaysMovesTheCamera) {
    Start(false);
    PanelArea& area = *Find<PanelArea>();
    screen().buttonRoom->Click();
    ASSERT_TRUE(area.IsShown());
    EXPECT_FALSE(area.panelGrowRare->ActiveInHierarchy()) << "the chooser opens on the rooms, not on an offer";
    EXPECT_FALSE(area.panelGrowLegendary->ActiveInHierarchy());
    // The disco is the legendary room and has no animal yet, so the press brings up the offer and
    // the camera stays in the common room.
    area.discoButton->Click();
    EXPECT_TRUE(area.panelGrowLegendary->ActiveSelf());
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common);
    area.growLegendaryButton->Click();
    EXPECT_EQ(world.lab.calls.back(), "ShowFormulaBook 2");
    EXPECT_FALSE(area.IsShown());
    EXPECT_FALSE(screen().IsShown());
    // Accepting the offer hid the house screen, so it is shown again before the second half.
    screen().Show();
    house().AddAnimal(&house().allFormulasContainer->formulas[1], true);  // takes the camera to the disco
    // Makes sure the camera is away from the daycare, otherwise the move checked below would prove
    // little.
    ASSERT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Legendary);
    area.Show();
    // The only animal is the dragon, so the daycare is empty too, yet it gets a camera move where
    // the disco made an offer.
    area.daycareButton->Click();
    EXPECT_FALSE(area.IsShown());
    EXPECT_TRUE(world.GetGameCamera().IsFading()) << "the daycare always moves the camera, with a fade";
}

TEST_F(MainScreensTest, TheShopArrowLeadsANewPlayerUntilTheShopIsOpenedThenTheGrowArrow) {
    Start(false);
    GrowingAnimal* animal = house().AddAnimal(&house().allFormulasContainer->formulas[0], true);
    // The stage is written straight into the state, which spares the test the growing time.
    animal->DevelopedStage()->state.CurrentStage = Stage::EarlyHatched;
    world.Frame();
    EXPECT_TRUE(screen().shopTutorialArrow->ActiveSelf());
    EXPECT_FALSE(screen().growAnimalTutorialArrow->ActiveSelf());
    screen().buttonShop->Click();
    // The arrows are read after a full frame in which the screen can react to the opened shop.
    world.Frame();
    EXPECT_TRUE(world.screens.ShopTutorialFinished());
    EXPECT_FALSE(screen().shopTutorialArrow->ActiveSelf());
    EXPECT_FALSE(screen().growAnimalTutorialArrow->ActiveSelf()) << "not while the shop is open";
}

TEST_F(MainScreensTest, TheDailyRewardButtonBouncesWithItsMarkWhileAGiftWaitsAndStandsStillOtherwise) {
    Start(false);
    engine::SceneObject& button = screen().buttonDailyReward->Object();
    const AttentionPulse& pulse = *button.GetComponent<AttentionPulse>();
    // Gives the button time to reach its state before it is read.
    Seconds(1.1);
    EXPECT_EQ(screen().DailyRewardButtonState(), "Available");
    EXPECT_TRUE(pulse.badge->ActiveSelf());
    // The starting values lie outside the expected range, so the first sampled frame replaces
    // them.
    float widest = 0, tallest = 0, smallest = 10;
    // Samples 90 frames, or 1.5 s, to catch the peaks of the movement.
    for (int i = 0; i < 90; ++i) {
        world.Frame();
        widest = std::max(widest, button.LocalScale().x);
        tallest = std::max(tallest, button.LocalScale().y);
        smallest = std::min(smallest, std::min(button.LocalScale().x, button.LocalScale().y));
    }
    EXPECT_GT(widest, 1.08f) << "a bounce anyone can see";
    // Growth and wobble may coincide on one axis, so the upper limit is their sum; the small extra
    // absorbs float rounding.
    EXPECT_LT(std::max(widest, tallest), 1 + AttentionPulse::kGrowth + AttentionPulse::kWobble + 1e-4f) << "and gentle";
    // Growth never takes the scale under 1, so only the wobble may shrink an axis.
    EXPECT_GE(smallest, 1 - AttentionPulse::kWobble);
    EXPECT_NE(widest, tallest) << "it wobbles, not only swells";

    Find<PanelDailyReward>()->CollectNextReward();
    Seconds(3.1);
    EXPECT_EQ(screen().DailyRewardButtonState(), "NotAvailable");
    EXPECT_FALSE(pulse.badge->ActiveSelf());
    // Checked frame by frame and for exact equality, so even a faint leftover movement fails.
    for (int i = 0; i < 30; ++i) {
        world.Frame();
        EXPECT_EQ(button.LocalScale().x, 1.0f);
        EXPECT_EQ(button.LocalScale().y, 1.0f);
    }
}

// Needs no world, since Read works on text alone. A missing key keeps its default and an empty
// game id is accepted, but a wrong type, a list that is not two strings, or broken JSON makes the
// whole result empty.
TEST(StorePagesSettings, ReadKeepsTheDefaultsForWhatIsLeftOutAndRefusesOtherShapes) {
    auto full = StorePages::Read(R"({"appId": "a.b", "moreGames": ["c.d", "e.f"]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->appId, "a.b");
    EXPECT_EQ(full->firstOtherGame, "c.d");
    EXPECT_EQ(full->secondOtherGame, "e.f");
    auto partial = StorePages::Read(R"({"moreGames": ["c.d", ""]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->appId, "brisko.mirrowfen");
    EXPECT_EQ(partial->secondOtherGame, "");
    for (const char* bad : {"[]", "{\"appId\": 3}", "{\"moreGames\": [\"one\"]}", "{\"moreGames\": [1, 2]}", "{"})
        EXPECT_FALSE(StorePages::Read(bad)) << bad;
}

}  // namespace
}  // namespace game
