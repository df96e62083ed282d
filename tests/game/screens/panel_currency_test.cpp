/*
 * Follows money from the house's wallet to the counters on screen, with the icons that fly in, and
 * through the rewarded videos that top it up. AddCurrency changes the balance, the next frame
 * launches the icons, and the counter's text catches up when the first one lands. Spending and
 * showing a hidden counter update the text without that wait. Since the timing is counted in
 * frames, the Seconds calls in a test add up and their order matters.
 */
#include "game/screens/panel_currency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "fixture/test_world.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/world/house.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Starts the world in SetUp, so the tests can use the counters and the prompt straight away.
struct CurrencyTest : ::testing::Test {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};

    void SetUp() override { world.Start(); }

    House& house() const { return world.GetHouse(); }
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
    // Instances is not tied to one scene, so the match also requires the current scene. It throws
    // when nothing fits, because a reference cannot stand for a missing counter.
    PanelCurrency& Counter(CurrencyType type) const {
        for (PanelCurrency* c : PanelCurrency::Instances())
            if (c->currencyType == type && &c->GetScene() == world.engine.CurrentScene()) return *c;
        throw std::runtime_error("no counter");
    }
    std::string Shown(CurrencyType type) const { return Counter(type).textCurrencyAmount->text; }
    PanelNotEnoughCurrency& Prompt() const {
        return *world.engine.CurrentScene()->Services().Get<PanelNotEnoughCurrency>();
    }
};

// Ten icons leave 0.1 s apart and each flies for 1 s, so they land between 1.0 s and 1.9 s. The
// checks fall at about 0.9 s, 1.1 s and 2.1 s: before the first landing, during the landings and
// after the last.
TEST_F(CurrencyTest, EarnedCoinsFlyInAsTenIconsAndTheCounterCatchesUpAfterASecond) {
    EXPECT_EQ(Shown(CurrencyType::Coins), "0");
    EXPECT_EQ(Shown(CurrencyType::Energy), "20/200");
    house().AddCurrency(CurrencyType::Coins, 50, CurrencySources::animal_levelup,
                        {CurrencyAnimationType::FlyTo, {0, 0, 0}, 50});
    world.Frame();
    EXPECT_EQ(Counter(CurrencyType::Coins).FlyingIcons(), 10);
    EXPECT_EQ(Counter(CurrencyType::Energy).FlyingIcons(), 0) << "only the earned currency's counter";
    // Counts over the whole sound log at each call, so the results are running totals.
    auto clinks = [&] {
        return std::count(world.sounds.calls.begin(), world.sounds.calls.end(), "play SingleCoinsInterCounter");
    };
    Seconds(0.9);
    EXPECT_EQ(Shown(CurrencyType::Coins), "0") << "the balance shows when the icons land";
    EXPECT_EQ(clinks(), 0) << "the clink comes with the landing, not the take-off";
    Seconds(0.2);
    // The full 50 appears with the first landings; it is not counted up icon by icon.
    EXPECT_EQ(Shown(CurrencyType::Coins), "50");
    // The first icon left at once and lands after 1 s, the last left at 0.9 s.
    EXPECT_GT(Counter(CurrencyType::Coins).FlyingIcons(), 0);
    Seconds(1);
    EXPECT_EQ(Counter(CurrencyType::Coins).FlyingIcons(), 0);
    EXPECT_EQ(clinks(), 10) << "one per icon";
}

TEST_F(CurrencyTest, AHiddenCounterFliesNothingAndShowsTheNewBalanceWhenShown) {
    PanelCurrency& coins = Counter(CurrencyType::Coins);
    coins.Object().SetActive(false);
    house().AddCurrency(CurrencyType::Coins, 120, CurrencySources::daily_reward,
                        {CurrencyAnimationType::FlyTo, {0, 0, 0}, 120});
    world.Frame();
    EXPECT_EQ(coins.FlyingIcons(), 0);
    // Longer than a flight takes, so a launch that was merely delayed would have ended by now.
    Seconds(2);
    // The text is read without a frame in between, so becoming active must refresh it at once.
    coins.Object().SetActive(true);
    EXPECT_EQ(Shown(CurrencyType::Coins), "120");
    // The balance may go below zero: 120 - 200 leaves -80, and nothing is clamped.
    house().RemoveCurrency(CurrencyType::Coins, 200, CurrencySinks::rare_formula);
    EXPECT_EQ(Shown(CurrencyType::Coins), "-80") << "spending shows at once, signed";
}

TEST_F(CurrencyTest, TheVideoButtonSlidesOutForThreeSecondsAndAWatchedVideoFillsEnergyToTheCap) {
    PanelCurrency& energy = Counter(CurrencyType::Energy);
    energy.buttonAddCurrency->Click();
    EXPECT_TRUE(energy.AdButtonShown());
    Seconds(0.5);
    EXPECT_NEAR(energy.adButtonPanel->LocalScale().x, 1, 1e-4);
    // Together with the half second above this makes 3.1 s, just past the time the button stays
    // out.
    Seconds(2.6);
    EXPECT_FALSE(energy.AdButtonShown()) << "slides back by itself after 3 s";
    Seconds(0.5);
    EXPECT_NEAR(energy.adButtonPanel->LocalScale().x, 0, 1e-4);

    // Energy starts at 20 with a cap of 200, so 500 is far more than fits. After the video both
    // the wallet and the text must read 200.
    house().AddCurrency(CurrencyType::Energy, 500, CurrencySources::animal_taking_care);
    energy.buttonAddCurrency->Click();
    energy.adButton->Click();
    ASSERT_EQ(world.ads.offers.back(), AdSource::GetEnergy);
    // Cleared so that the comparison below covers only the sounds of the completed video.
    world.sounds.calls.clear();
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    EXPECT_FALSE(energy.AdButtonShown());
    EXPECT_EQ(house().wallet.Energy, 200);
    EXPECT_EQ(Shown(CurrencyType::Energy), "200/200");
    // Nothing flies in for a video: the icon takes the top-up with one punch and its clink.
    EXPECT_EQ(world.sounds.calls, std::vector<std::string>{"play SingleCoinsInterCounter"});
    // Twelve frames, or 0.2 s, are sampled for the peak, because the punch ends at the scale it
    // began with.
    float biggest = 0;
    for (int i = 0; i < 12; ++i) {
        world.Frame();
        biggest = std::max(biggest, energy.currencyImage->LocalScale().x);
    }
    EXPECT_GT(biggest, 1.05f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(energy.currencyImage->LocalScale().x, 1.0f) << "back at rest";
}

TEST_F(CurrencyTest, TheMissingCoinsPromptPaysFiveHundredCoinsForAVideoThenCloses) {
    PanelNotEnoughCurrency& prompt = Prompt();
    EXPECT_FALSE(prompt.IsShown());
    prompt.Show(CurrencyType::Coins);
    EXPECT_TRUE(prompt.IsShown());
    EXPECT_TRUE(prompt.coinsContent->ActiveSelf());
    EXPECT_FALSE(prompt.energyContent->ActiveSelf());
    Seconds(0.3);
    EXPECT_NEAR(prompt.content->LocalScale().x, 1.2f, 0.02f) << "pops in";
    // The press only makes the offer; the coins arrive when the video is completed. The wallet was
    // empty, so its 500 are the whole reward.
    prompt.getCoinsButton->Click();
    EXPECT_EQ(world.ads.offers.back(), AdSource::GetCoins);
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    EXPECT_EQ(house().wallet.Coins, 500);
    EXPECT_FALSE(prompt.IsShown());
    // The icons are launched in the frame after the payment, so one has to pass before they are
    // counted.
    world.Frame();
    EXPECT_EQ(Counter(CurrencyType::Coins).FlyingIcons(), 10);

    // The same prompt is reused for the other currency and has to switch its content.
    prompt.Show(CurrencyType::Energy);
    EXPECT_TRUE(prompt.energyContent->ActiveSelf());
    prompt.closeButton->Click();
    EXPECT_FALSE(prompt.IsShown());
}

TEST_F(CurrencyTest, ACounterDestroyedWhileItsIconsFlyAndItsUpdateWaitsIsLeftAlone) {
    PanelCurrency& coins = Counter(CurrencyType::Coins);
    house().AddCurrency(CurrencyType::Coins, 30, CurrencySources::animal_levelup,
                        {CurrencyAnimationType::FlyTo, {0, 0, 0}, 3});
    world.Frame();
    // Taken while the counter still exists, so that its removal shows as a difference of exactly
    // one.
    const std::size_t before = PanelCurrency::Instances().size();
    // The reference coins must not be used after this. The three seconds that follow outlast the
    // flights, so whatever was still pending for the counter gets its chance to run.
    world.engine.CurrentScene()->Destroy(coins.Object());
    Seconds(3);
    EXPECT_EQ(PanelCurrency::Instances().size(), before - 1);
}

}  // namespace
}  // namespace game
