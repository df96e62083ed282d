/*
 * Plays through the pet book: its rows, the merge of two or more animals of a kind into one adult,
 * the offer of a second animal, and the arrows that lead a player there. Tests put animals and
 * balances directly into the house, open the book, press a row's buttons and then the dialog's. A
 * row reflects the house as it was when the rows were loaded, so animals added or removed later
 * need a new Show or LoadElements. Outcomes are read from the house, the rows, and the recorded
 * events, sounds and laboratory calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "fixture/test_world.h"
#include "game/screens/panel_house.h"
#include "game/screens/panel_message_box.h"
#include "game/screens/panel_not_enough_currency.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_collect.h"
#include "game/screens/panel_pet_book_element.h"
#include "game/screens/panel_pet_book_merge.h"
#include "game/screens/panel_pet_book_second_animal.h"
#include "game/screens/panel_rate_us.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Formula indexes follow the order of the builder calls: 0 bunny, 1 chick, 2 fox, 3 dragon, 4
// unicorn.
struct PetBookTest : ::testing::Test {
    // The daycare has two nests: the third common animal waits at a spawn point.
    TestWorld world{ContentBuilder()
                        .Formula("f.bunny", FormulaRarity::Common, true)
                        .Formula("f.chick", FormulaRarity::Common, true)
                        .Formula("f.fox", FormulaRarity::Rare)
                        .Formula("f.dragon", FormulaRarity::Legendary)
                        .Formula("f.unicorn", FormulaRarity::Legendary)
                        .Room(FormulaRarity::Common, 2)
                        .Room(FormulaRarity::Rare)
                        .Room(FormulaRarity::Legendary)
                        .Build()};

    void SetUp() override { world.Start(); }
    House& house() const { return world.GetHouse(); }
    // The accessors go through the current scene at each call, so they remain usable after a
    // restart, while a reference kept from before it does not.
    PanelPetBook& book() const { return *world.engine.CurrentScene()->Services().Get<PanelPetBook>(); }
    PanelPetBookMerge& merge() const { return *book().panelPetBookMerge; }
    PanelPetBookSecondAnimal& second() const { return *book().panelPetBookSecondAnimal; }
    PanelPetBookCollect& collect() const { return *book().panelPetBookCollect; }
    PanelNotEnoughCurrency& prompt() const { return *merge().panelNotEnoughCurrency; }
    const GrowFormula* Formula(int i) const { return &world.content.catalogue.formulas[static_cast<std::size_t>(i)]; }
    // Writes the stage directly instead of waiting for growth. The default is a hatched animal,
    // and the returned pointer is valid only until that animal is merged away or destroyed.
    GrowingAnimal* Add(int formula, Stage stage = Stage::EarlyHatched) {
        GrowingAnimal* a = house().AddAnimal(Formula(formula), true);
        a->DevelopedStage()->state.CurrentStage = stage;
        return a;
    }
    // Looks the row up by formula id among the rows now loaded, so its tab must be the open one. A
    // missing row is reported and then dereferenced. Call it again after a merge or reload,
    // because the rows are rebuilt.
    PanelPetBookElement& Row(const char* id) const {
        PanelPetBookElement* row = book().ElementOf(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    // Sets both balances outright, without going through AddCurrency, so a test knows exactly what
    // it starts with.
    void Wallet(int coins, int energy) {
        house().wallet.Coins = coins;
        house().wallet.Energy = energy;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : world.analytics.events) names.push_back(e.name);
        return names;
    }
    // Looks at the object's own active flag, not at its parents, and treats an unset reference as
    // not shown.
    static bool Shown(const engine::ObjectRef& o) { return o && o->ActiveSelf(); }
    // A filled slot has its own picture made fully transparent and carries a child named Preview;
    // both must hold. The picture stays in place, so it can still take a press.
    static bool HasPreview(const engine::Ref<engine::UIImage>& slot) {
        return slot && slot->color.a == 0 && slot->Object().Find("Preview");
    }
    // A finger on the screen at the middle of an interface object, through the game's own input.
    void Tap(const engine::SceneObject& o) {
        const engine::Rect r = engine::PlacementOf(o)->ScreenRect();
        const core::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        // Press and release get a frame each, so the input handles them one after the other as it
        // would a real finger.
        for (auto type : {engine::PointerEvent::Type::Down, engine::PointerEvent::Type::Up}) {
            world.engine.Input().Queue({type, 0, at});
            world.Frame();
        }
    }
};

TEST_F(PetBookTest, EachRowShowsHowFarItsKindHasGot) {
    struct Case {
        const char* name;
        // Added in this order, which matters: an adult counts as collected only when it comes
        // first.
        std::vector<Stage> bunnies;
        bool collected;
        int count;
        bool countShown, mergeEnabled, firstPreview, secondPreview, finalPreview;
    };
    // Count leaves adults out, so an adult and an egg give count 1 although two are owned. Merging
    // is enabled at exactly two, not at three, and the grow button shows at exactly one. The last
    // two cases hold the same animals in opposite order, and only the one with the adult in front
    // is collected.
    const Case cases[] = {
        {"none", {}, false, 0, false, false, false, false, false},
        {"one egg", {Stage::Egg}, false, 1, true, false, true, false, false},
        {"two", {Stage::Egg, Stage::EarlyHatched}, false, 2, false, true, true, true, false},
        {"three", {Stage::Egg, Stage::Hatched, Stage::EarlyHatched}, false, 3, false, false, true, true, false},
        {"an adult first", {Stage::Upgraded, Stage::Egg}, true, 1, true, false, true, true, true},
        {"an adult second", {Stage::Egg, Stage::Upgraded}, false, 1, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the house between cases: the objects are destroyed, a frame lets that take
        // effect, and then the list itself is emptied.
        for (GrowingAnimal* a : house().LiveAnimals()) world.engine.CurrentScene()->Destroy(a->Object());
        world.Frame();
        house().Animals.clear();
        for (Stage s : c.bunnies) Add(0, s);
        const KindProgress progress = CountKind(house(), *Formula(0));
        EXPECT_EQ(progress.collected, c.collected);
        EXPECT_EQ(progress.count, c.count);
        // Owned is the plain number of animals, adults included, unlike count.
        EXPECT_EQ(progress.owned, static_cast<int>(c.bunnies.size()));

        book().Show();
        PanelPetBookElement& row = Row("f.bunny");
        EXPECT_EQ(row.petName->text, "Kind f.bunny");
        EXPECT_EQ(Shown(row.petCount), c.countShown);
        EXPECT_EQ(row.buttonGrow->Object().ActiveSelf(), c.count == 1);
        EXPECT_EQ(Shown(row.buttonMergeEnabled), c.mergeEnabled);
        // The enabled and disabled pictures exclude each other, so exactly one of them is shown.
        EXPECT_NE(Shown(row.buttonMergeDisabled), c.mergeEnabled);
        EXPECT_EQ(Shown(row.pet2CheckMarkDisabled), c.count == 0);
        EXPECT_EQ(HasPreview(row.pet1), c.firstPreview);
        EXPECT_EQ(Shown(row.pet1CheckMarkEnabled), c.firstPreview);
        EXPECT_EQ(HasPreview(row.pet2), c.secondPreview);
        EXPECT_EQ(HasPreview(row.petFinal), c.finalPreview);
        // The silhouette is set in every case; a collected kind only covers it with the preview.
        EXPECT_EQ(row.petFinal->image, engine::ImageKey(Formula(0)->SilhouetteAdultSprite));
        book().Close();
    }
}

TEST_F(PetBookTest, TheBookOpensOnTheRoomShownWithItsTabRaisedAndLogsEveryOpening) {
    // The camera is moved first because the book picks its opening tab from the room in view.
    world.GetGameCamera().SetRoom(FormulaRarity::Legendary, false);
    book().Show();
    ASSERT_EQ(book().Elements().size(), 2u);
    EXPECT_EQ(book().Elements()[0]->Formula()->UniqueId, "f.dragon") << "catalogue order";
    EXPECT_EQ(book().Elements()[1]->Formula()->UniqueId, "f.unicorn");
    // The sign is turned so that the values come out positive. The open tab reads 842 and a closed
    // one 812, a step of 30.
    auto height = [](const engine::Ref<engine::UIButton>& tab) {
        return -tab->Object().GetComponent<engine::RectTransform>()->anchoredPosition.y;
    };
    EXPECT_EQ(height(book().legendaryButton), 842);
    EXPECT_EQ(height(book().commonButton), 812);
    EXPECT_EQ(world.ads.bannerActions.back(), BannerActionType::ShowPetBook);

    book().commonButton->Click();
    // Still two rows, not four: changing the tab replaces the rows instead of adding to them.
    EXPECT_EQ(book().Elements().size(), 2u);
    EXPECT_EQ(book().Elements()[0]->Formula()->UniqueId, "f.bunny");
    EXPECT_EQ(height(book().commonButton), 842);
    EXPECT_EQ(height(book().legendaryButton), 812);

    book().closeButton->Click();
    EXPECT_FALSE(book().IsShown());
    EXPECT_EQ(world.ads.bannerActions.back(), BannerActionType::ShowHouse);
    book().Show();
    // The book was shown twice with a tab change in between, so 2 also proves that switching tabs
    // is not logged as an opening.
    int opened = 0;
    for (const std::string& e : Events()) opened += e == "petbook_menu_opened";
    EXPECT_EQ(opened, 2);
}

TEST_F(PetBookTest, MergingTwoSpendsThePriceMakesTheFirstAnAdultAndEndsTheTutorial) {
    GrowingAnimal* first = Add(0);
    Add(0);
    // Puts the camera in another room, so that the merge has to bring it back to the common one.
    // It also makes the book open on the rare tab, which is why the common tab is pressed below.
    world.GetGameCamera().SetRoom(FormulaRarity::Rare, false);
    ASSERT_TRUE(world.screens.petBookArrowShown) << "the second animal points to the book";
    // More than the price of 500 coins and 5 energy, so that a subtraction can be told from an
    // emptied wallet: 620 - 500 = 120 and 9 - 5 = 4.
    Wallet(620, 9);
    book().Show();
    book().commonButton->Click();
    EXPECT_TRUE(Shown(Row("f.bunny").mergeTutorialArrow));
    Row("f.bunny").buttonsMerge[0]->Click();
    ASSERT_TRUE(merge().IsShown());
    merge().mergeButton->Click();

    EXPECT_FALSE(merge().IsShown());
    EXPECT_EQ(house().wallet.Coins, 120);
    EXPECT_EQ(house().wallet.Energy, 4);
    ASSERT_EQ(house().GetAnimalByFormula(Formula(0)).size(), 1u);
    // The first animal itself survives and is upgraded; it is not replaced by a new object.
    EXPECT_EQ(house().GetAnimalByFormula(Formula(0))[0], first);
    EXPECT_EQ(first->DevelopedStage()->state.CurrentStage, Stage::Upgraded);
    EXPECT_EQ(world.GetGameCamera().CurrentRoomData->roomRarity, FormulaRarity::Common);
    EXPECT_TRUE(world.screens.PetBookTutorialFinished());
    EXPECT_FALSE(world.screens.petBookArrowShown);
    EXPECT_TRUE(collect().IsShown());
    EXPECT_EQ(collect().MergedAnimal(), first);
    EXPECT_TRUE(CountKind(house(), *Formula(0)).collected);
    EXPECT_TRUE(HasPreview(Row("f.bunny").petFinal)) << "the rows were reloaded";
    EXPECT_FALSE(Shown(Row("f.bunny").mergeTutorialArrow));

    const auto& events = world.analytics.events;
    // Must stop the test if it fails, because the size is unsigned and subtracting 3 from less
    // would wrap around.
    ASSERT_GE(events.size(), 3u);
    // The last three events are checked in order: the two payments are logged before the merge.
    EXPECT_EQ(events[events.size() - 3].name, "coins_spent");
    EXPECT_EQ(events[events.size() - 2].name, "energy_spent");
    EXPECT_EQ(events.back().name, "animal_merged");
    EXPECT_EQ(std::get<std::string>(events.back().parameters[0].value), "Kind f.bunny");
    // The button's sound comes last, after those of the merge. The loop below asks only that the
    // other sounds were played, in any order.
    EXPECT_EQ(world.sounds.calls.back(), "play GenericMenuButton1");
    for (const char* sound : {"play OpenPetBook", "play WindowPopsInOut", "play NewMergedPetFromPetBookAppear"})
        EXPECT_NE(std::find(world.sounds.calls.begin(), world.sounds.calls.end(), sound), world.sounds.calls.end())
            << sound;

    // The kind is collected now, so neither the heart nor the second slot may open a dialog.
    Row("f.bunny").buttonsMerge[0]->Click();
    Row("f.bunny").panelPetBookSecondAnimalButtons.back()->Click();
    EXPECT_FALSE(merge().IsShown()) << "a collected kind offers nothing";
    EXPECT_FALSE(second().IsShown());

    // Claiming closes the book together with the celebration.
    collect().claimButton->Click();
    EXPECT_FALSE(collect().IsShown());
    EXPECT_FALSE(book().IsShown());
}

// The three stages differ on purpose, since an egg merges like a hatched animal. The wallet holds
// exactly the price, which must be enough, and all three animals become one adult.
TEST_F(PetBookTest, ThreeAnimalsMergeIntoOneFromTheSecondSlotOrTheHeart) {
    Add(1);
    Add(1, Stage::Egg);
    Add(1, Stage::Hatched);
    Wallet(500, 5);
    // Tap goes by screen position, unlike Click, so a panel left open in front could take the
    // press.
    world.screens.rateUs->Close();  // asked for on the second animal ever
    book().Show();
    world.Frame(60);  // popped in
    // Pressed by a finger: the slot's picture, hidden behind the animal's preview, still takes it.
    Tap(Row("f.chick").panelPetBookSecondAnimalButtons.back()->Object());
    ASSERT_TRUE(merge().IsShown());
    merge().Close();
    // The heart looks disabled with three, yet the first merge button is always shown, so it asks too.
    EXPECT_FALSE(Shown(Row("f.chick").buttonMergeEnabled));
    Tap(Row("f.chick").buttonsMerge[0]->Object());
    ASSERT_TRUE(merge().IsShown());
    merge().mergeButton->Click();
    ASSERT_EQ(house().AnimalCount(), 1);
    EXPECT_EQ(house().LiveAnimals()[0]->DevelopedStage()->state.CurrentStage, Stage::Upgraded);
    EXPECT_EQ(house().wallet.Coins, 0);
    EXPECT_EQ(house().wallet.Energy, 0);
}

// The first two cases are a single unit short of 500 coins or 5 energy. In the third both are
// short, and the prompt names the coins, so these are looked at first.
TEST_F(PetBookTest, AShortPriceOpensThePromptForTheMissingCurrencyAndSpendsNothing) {
    struct Case {
        int coins, energy;
        CurrencyType prompt;
    };
    for (const Case& c :
         {Case{499, 5, CurrencyType::Coins}, Case{500, 4, CurrencyType::Energy}, Case{10, 0, CurrencyType::Coins}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.energy) + " energy");
        // The animals are added on the first pass only; a refused merge must leave both in place
        // for the next ones.
        if (house().AnimalCount() == 0) {
            Add(0);
            Add(0);
        }
        Wallet(c.coins, c.energy);
        book().Show();
        // Taken after the book has opened, since opening logs an event of its own.
        const std::size_t events = world.analytics.events.size();
        Row("f.bunny").buttonsMerge[0]->Click();
        merge().mergeButton->Click();
        EXPECT_TRUE(prompt().IsShown());
        EXPECT_EQ(prompt().ShownType(), c.prompt);
        // The merge dialog stays open behind the prompt, so the player can try again after topping
        // up.
        EXPECT_TRUE(merge().IsShown());
        EXPECT_EQ(house().wallet.Coins, c.coins);
        EXPECT_EQ(house().wallet.Energy, c.energy);
        EXPECT_EQ(house().AnimalCount(), 2);
        EXPECT_EQ(world.analytics.events.size(), events);
        prompt().Close();
        book().Close();
    }
}

TEST_F(PetBookTest, AMergeWithoutTwoAnimalsLeftChargesNothingAndCelebratesNothing) {
    Add(0);
    GrowingAnimal* second = Add(0);
    // The price is fully covered, so a refusal can come only from the missing animal.
    Wallet(500, 5);
    book().Show();
    Row("f.bunny").buttonsMerge[0]->Click();
    ASSERT_TRUE(merge().IsShown());
    // The second animal goes while the dialog is open.
    world.engine.CurrentScene()->Destroy(second->Object());
    // Pressed without a frame in between, so the merge has to notice the destroyed animal itself
    // and before it charges anything.
    merge().mergeButton->Click();
    EXPECT_FALSE(merge().IsShown());
    EXPECT_EQ(house().wallet.Coins, 500);
    EXPECT_EQ(house().wallet.Energy, 5);
    EXPECT_FALSE(collect().IsShown());
    for (const std::string& e : Events()) EXPECT_NE(e, "animal_merged");
}

TEST_F(PetBookTest, TheSecondAnimalOfferGrowsOneInTheLaboratoryOrGivesOneForAVideo) {
    Add(0);
    Add(1);  // the daycare's two nests are taken now
    book().Show();
    EXPECT_TRUE(Shown(Row("f.bunny").growTutorialArrow));
    Row("f.bunny").buttonGrow->Click();
    ASSERT_TRUE(second().IsShown());
    // With one animal the grow button opens the offer, and the text counts toward the two a merge
    // needs.
    EXPECT_EQ(second().petCountText->text, "You have: 1/2");

    second().growAnotherButton->Click();
    auto* box = world.engine.CurrentScene()->Services().Get<PanelMessageBox>().Get();
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(box->text->text, "There is no free nests in Common room!");
    EXPECT_TRUE(second().IsShown()) << "the offer stays";
    // A full room has to stop the request before it reaches the laboratory.
    EXPECT_TRUE(world.lab.calls.empty());
    box->Close();

    // The video's animal does not need a nest, so it is given in the very situation where growing
    // was refused.
    second().get1NowButton->Click();
    ASSERT_EQ(world.ads.offers.back(), AdSource::PetBookGet1Animal);
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    EXPECT_EQ(house().GetAnimalByFormula(Formula(0)).size(), 2u) << "added without a nest";
    EXPECT_TRUE(world.log.Contains("No free nests"));
    EXPECT_NE(std::find(world.sounds.calls.begin(), world.sounds.calls.end(), "play EggCreated"),
              world.sounds.calls.end());
    EXPECT_FALSE(second().IsShown());
    EXPECT_TRUE(Shown(Row("f.bunny").buttonMergeEnabled)) << "the rows were reloaded";

    // A free nest lets the laboratory grow one.
    world.engine.CurrentScene()->Destroy(house().LiveAnimals()[1]->Object());
    world.Frame();
    world.engine.CurrentScene()->Destroy(house().GetAnimalByFormula(Formula(0))[1]->Object());
    world.Frame();
    // The open book does not follow the destroyed animals, so the rows are loaded again to show a
    // single bunny.
    book().LoadElements();
    // With one animal the second slot leads to this offer; with two or three it leads to the
    // merge.
    Row("f.bunny").panelPetBookSecondAnimalButtons.back()->Click();
    ASSERT_TRUE(second().IsShown());
    second().growAnotherButton->Click();
    EXPECT_FALSE(second().IsShown());
    EXPECT_FALSE(book().IsShown());
    EXPECT_EQ(world.lab.calls.back(), "ShowLaboratoryFor f.bunny");
    // Leaving for the laboratory closes the offer and the book and hides the house screen as well.
    EXPECT_FALSE(world.screens.houseScreenShown);
}

TEST_F(PetBookTest, NothingOfAClosedDialogRunsLater) {
    GrowingAnimal* first = Add(0);
    Add(0);
    Wallet(500, 5);
    book().Show();
    Row("f.bunny").buttonsMerge[0]->Click();
    merge().mergeButton->Click();
    ASSERT_TRUE(collect().IsShown());
    // Valid only while the dialog is open; after closing, the test asks the dialog again and
    // expects null.
    engine::SceneObject* preview = collect().Preview();
    ASSERT_NE(preview, nullptr);
    // Ten frames in, the growing tween is still running, so the close below interrupts it halfway.
    world.Frame(10);
    EXPECT_GT(preview->LocalScale().x, 1.0f) << "growing in";
    collect().closeButton->Click();
    EXPECT_EQ(collect().Preview(), nullptr);
    world.Frame(60);
    // An empty runner after a second shows that the closed dialog left no tween behind to touch
    // its destroyed preview.
    EXPECT_EQ(world.engine.Tweens().Count(), 0u);
    // Closing must lead to the merged animal: either the camera is still on its way, or it stands
    // within 10 units of it along x.
    EXPECT_TRUE(world.GetGameCamera().IsMovingToTarget() ||
                std::abs(world.Camera().Object().WorldPosition().x - first->Object().WorldPosition().x) < 10);

    // A video that ends after its offer has closed still gives the animal, without the closed rows.
    book().Show();
    // Called for its check alone: the bunny's row must be there when the book is reopened.
    Row("f.bunny");
    // Added after the book was shown, so the chick's row knows about it only once the rows are
    // loaded again.
    Add(1);
    book().LoadElements();
    Row("f.chick").buttonGrow->Click();
    second().get1NowButton->Click();
    // Closed between the start and the end of the video, so the reward arrives when the rows are
    // gone. The animal must still be added, and the rows must not be rebuilt.
    book().Close();
    ASSERT_TRUE(world.ads.CompleteRewardedVideo());
    EXPECT_EQ(house().GetAnimalByFormula(Formula(1)).size(), 2u);
    EXPECT_TRUE(book().Elements().empty());
}

TEST_F(PetBookTest, TheHouseScreensArrowToTheBookShowsUntilTheFirstMergeAcrossRelaunches) {
    // Goes through the world's screens at each call, since a restart replaces the house screen.
    auto arrow = [&] { return world.screens.house->petBookTutorialArrow->ActiveSelf(); };
    Add(0);
    EXPECT_FALSE(arrow());
    Add(0);
    EXPECT_TRUE(arrow()) << "a second animal";
    // Focus is taken away before the relaunch, as when a player leaves the game; the animals and
    // the unfinished tutorial have to come back afterwards.
    world.engine.SetFocus(false);
    world.Restart();
    world.Frame();
    EXPECT_TRUE(arrow()) << "restored with the unfinished tutorial";

    // No animals are added here, so the merge relies on the two restored by the relaunch.
    Wallet(500, 5);
    book().Show();
    Row("f.bunny").buttonsMerge[0]->Click();
    merge().mergeButton->Click();
    EXPECT_FALSE(arrow());
    world.engine.SetFocus(false);
    world.Restart();
    world.Frame();
    // The second relaunch shows that a finished tutorial is remembered too and the arrow stays
    // away for good.
    EXPECT_TRUE(world.screens.PetBookTutorialFinished());
    EXPECT_FALSE(arrow());
}

}  // namespace
}  // namespace game
