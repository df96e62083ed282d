/*
 * Drives the shop through its cards and buttons in a simulated game world, then checks the shipped
 * content that the shop depends on. The fixture puts three small item definitions into the first
 * room and starts the world; the tests then click buttons and read back item state, wallet,
 * offered ads and analytics events. Steps inside one test build on each other, because they share
 * that world's wallet and unlock state, while gtest gives each test a fresh fixture. The last test
 * uses the real content directory and looks at the house's item list without opening the shop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/loop/built_in_components.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "fixture/test_world.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_shop.h"
#include "game/screens/panel_shop_item.h"
#include "game/screens/unlock_item_animation.h"
#include "game/world/house.h"
#include "game/world/house_components.h"
#include "game/world/savable_object.h"
#include "platform/json/json.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Splices the arguments into JSON text and reads it like real content. The extra text lands right
// after the Icon value, so it must begin with a comma. A definition that cannot be read fails the
// test and yields an empty ObjectDef, so the caller still gets a value.
engine::ObjectDef Cactus(const std::string& id, float x, const std::string& extra) {
    // Built once on the first call and shared by later ones; the house components must be
    // registered for "HouseCactus" to be known.
    static const engine::ComponentFactory factory = [] {
        engine::ComponentFactory c;
        engine::RegisterBuiltInComponents(c);
        RegisterHouseComponents(c);
        return c;
    }();
    const std::string json = R"({"name": ")" + id + R"(", "position": [)" + std::to_string(x) +
                             R"(, -4], "components": [{"type": "HouseCactus", "UniqueId": ")" + id +
                             R"(", "Icon": "icon_)" + id + "\"" + extra + "}]}";
    auto parsed = platform::json::Parse(json);
    auto def = engine::ReadObjectDef(*parsed, factory);
    EXPECT_TRUE(def) << (def ? "" : def.error().Text());
    return def ? *def : engine::ObjectDef{};
}

// Items keep the order of the room's list, but Card(0) is the free card, so Card(1) sells Item(0)
// and Card(2) sells Item(1).
struct ShopTest : ::testing::Test {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};

    void SetUp() override {
        // The items must be in place before Start, which brings the house up from this content.
        world.content.rooms[0].items = {Cactus("pot", -3, R"(, "ShopPrice": 150)"),
                                        Cactus("tall", 0, R"(, "ShopPrice": 300, "DependentObject": "pot")"),
                                        Cactus("chair", 3, R"(, "SoldInTheShop": false)")};
        world.Start();
    }
    House& house() const { return world.GetHouse(); }
    PanelShop& shop() const { return *world.engine.CurrentScene()->Services().Get<PanelShop>(); }
    SavableObject& Item(int i) const { return *house().savableObjects[static_cast<std::size_t>(i)]; }
    PanelShopItem& Card(int i) const { return *shop().Cards()[static_cast<std::size_t>(i)]; }
    // Counts 60 frames to a second: 0.3 becomes 18 frames and 3 becomes 180. Rounding keeps a
    // product just below a whole number from losing a frame.
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(ShopTest, TheRoomsItemsAreOfferedAfterTheFreeCardAndALockedPrerequisiteDarkensItsDependent) {
    EXPECT_FALSE(Item(0).Object().ActiveSelf()) << "not bought yet";
    EXPECT_TRUE(shop().exclamationMark->ActiveSelf());
    shop().Show();
    ASSERT_EQ(shop().Cards().size(), 3u) << "the free card and the two items sold here";
    EXPECT_TRUE(Card(0).IsFreeItemsCard());
    EXPECT_EQ(Card(0).getButtonText->text, "Get 2 RANDOM\nitems for FREE");
    EXPECT_TRUE(Card(1).buyItemPanel->ActiveSelf());
    EXPECT_EQ(Card(1).priceText->text, "150");
    EXPECT_EQ(Card(1).imageIcon->image, engine::ImageKey("icon_pot"));
    // With the pot still locked, the tall item shows neither way of getting it, and its icon is
    // drawn at 0.7 alpha.
    EXPECT_FALSE(Card(2).buyItemPanel->ActiveSelf());
    EXPECT_FALSE(Card(2).getItemPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(Card(2).imageIcon->color.a, 0.7f);
    EXPECT_EQ(world.analytics.events.back().name, "shop_menu_opened");
}

TEST_F(ShopTest, BuyingNeedsThePriceSpendsItUnderTheItemsNameAndGrowsTheItemIn) {
    shop().Show();
    // The wallet is short of the 150 needed, so this click opens the prompt and must leave the
    // item locked.
    Card(1).buttons[0]->Click();
    auto* prompt = world.engine.CurrentScene()->Services().Get<PanelNotEnoughCurrency>().Get();
    EXPECT_TRUE(prompt->IsShown());
    EXPECT_EQ(prompt->ShownType(), CurrencyType::Coins);
    EXPECT_FALSE(Item(0).state.Unlocked);
    prompt->Close();

    house().AddCurrency(CurrencyType::Coins, 200, CurrencySources::daily_reward);
    // Read before the purchase, because the unlock animation changes the scale from then on.
    const core::Vec3 size = Item(0).Object().LocalScale();
    Card(1).buttons[0]->Click();
    // 200 added less the price of 150.
    EXPECT_EQ(house().wallet.Coins, 50);
    EXPECT_TRUE(Item(0).state.Unlocked);
    EXPECT_TRUE(Item(0).Object().ActiveSelf());
    EXPECT_FALSE(shop().IsShown);
    EXPECT_EQ(world.analytics.events.back().name, "coins_spent");
    auto* grow = Item(0).Object().GetComponent<UnlockItemItemAnimation>();
    ASSERT_NE(grow, nullptr);
    Seconds(0.3);
    EXPECT_GT(Item(0).Object().LocalScale().x, 0.3f * size.x);
    Seconds(3);
    EXPECT_TRUE(grow->Done());
    // Exact equality is meant: the animation has to end on the size the item had before, not
    // merely near it.
    EXPECT_EQ(Item(0).Object().LocalScale().x, size.x);
}

TEST_F(ShopTest, AVideoUnlocksTheRoomsLockedItemsInOrderAndSaysHowMany) {
    shop().Show();
    Card(0).buttons[0]->Click();
    ASSERT_EQ(world.ads.offers.back(), AdSource::Show3RandomItems);
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    EXPECT_TRUE(Item(0).state.Unlocked);
    // The tall item depends on the pot, yet a free unlock does not check that.
    EXPECT_TRUE(Item(1).state.Unlocked) << "by order, whatever it depends on";
    auto* got = world.engine.CurrentScene()->Services().Get<PanelShop>()->panelShopGotItems.Get();
    ASSERT_TRUE(got->IsShown());
    EXPECT_EQ(got->messageText->text, "Unlocked 2 items");
    EXPECT_TRUE(got->icons[1]->Object().ActiveSelf());
    // Two items were given, so the third icon slot stays hidden.
    EXPECT_FALSE(got->icons[2]->Object().ActiveSelf());
    EXPECT_FALSE(Card(0).Object().ActiveSelf()) << "nothing is left to give";
    EXPECT_FALSE(shop().exclamationMark->ActiveSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Free items are given by order, so an item must come after the one it needs.
TEST(ShopContentTest, EveryShippedPrerequisiteComesBeforeTheItemThatNeedsIt) {
    auto content = LoadGameContent(std::string(NESTLING_SOURCE_DIR) + "/content");
    ASSERT_TRUE(content) << content.error().Text();
    testing::TestWorld world(std::move(*content));
    world.Start();
    const auto& items = world.GetHouse().savableObjects;
    int sold = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        sold += items[i]->SoldInTheShop ? 1 : 0;
        if (items[i]->SoldInTheShop) {
            EXPECT_FALSE(items[i]->Icon.empty()) << items[i]->UniqueId;
        }
        const SavableObject* needed = items[i]->DependentObject.Get();
        if (!needed) continue;
        // Finds the needed item's index. If it is not in the list, the search stops at the list's
        // size, which also fails the check below, as does an item that needs itself.
        std::size_t at = 0;
        while (at < items.size() && items[at].Get() != needed) ++at;
        EXPECT_LT(at, i) << items[i]->UniqueId << " needs " << needed->UniqueId;
    }
    // Keeps the test from passing on content that sells nothing.
    EXPECT_GT(sold, 0);
}

}  // namespace
}  // namespace game
